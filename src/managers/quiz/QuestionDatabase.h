#pragma once

#include "managers/quiz/Question.h"
#include "managers/quiz/QuestionBank.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/data/Database.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace vorbela {

/// A sound file of questions, and the draws from it. A draw is uniform among the rows that were used longest
/// ago, and sends the rows that it takes to the back of that queue.
class QuestionDatabase {
public:
    static constexpr int QUESTION_POOL_LIMIT = 1500;

    /// The time and the chance of one draw.
    struct Draw {
        Random& random;
        Timestamp now;
    };

    /// Absent unless the file is undamaged and has both tables, their columns and enough rows for every draw.
    /// Nothing that its schema holds runs by itself.
    static std::optional<QuestionDatabase> open(const std::filesystem::path& path);
    /// The questions of a file from outside, taken with plain reads and nothing else of it: a failure when it
    /// is not two plain tables whose rows make whole groups, or when reading them takes too long.
    static Result<QuestionBank> readBank(const std::filesystem::path& path);
    /// A file of the game's own making, which `open` takes.
    [[nodiscard]] static bool make(const std::filesystem::path& path, const QuestionBank& bank);

    Questions drawScalata(int count, Draw draw);
    /// In the order of their ids. An id with no row yields no question.
    Questions takeScalata(std::vector<QuestionId> ids, Draw draw);
    /// Single questions first, then whole groups.
    Questions drawSpiedino(Draw draw);
    Questions drawSpiedinoSingle(Draw draw);
    Questions drawTieTest(Draw draw);

private:
    struct Head {
        QuestionId id;
        int groupSize;
    };

    explicit QuestionDatabase(Database db) : db_(std::move(db)) {}

    bool suppliesEveryDraw() const;
    std::vector<QuestionId> pool(std::string_view table, std::string_view condition) const;
    std::vector<Head> poolOfHeads() const;
    Questions readScalata(const std::vector<QuestionId>& ids, Random& random) const;
    Questions readDomande(std::string_view column, QuestionId id) const;
    Questions fillSpiedino(const std::vector<Head>& heads) const;
    Questions drawSingle(std::string_view condition, Draw draw);
    Questions stamped(std::string_view table, Questions questions, Timestamp now);

    Database db_;
};

} // namespace vorbela

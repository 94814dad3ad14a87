#pragma once

#include "managers/quiz/Question.h"
#include "managers/quiz/QuestionBank.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/data/Database.h"

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace vorbela {

/// A sound file of questions, and the draws from it. A draw is uniform among the rows that were used longest
/// ago, and sends the rows that it takes to the back of that queue.
class QuestionDatabase {
public:
    static constexpr int QUESTION_POOL_LIMIT = questionRows::POOL_LIMIT;

    /// How much of a file `open` looks at.
    enum class Check {
        /// For a file that may have been damaged, or installed by an older version.
        Whole,
        /// For one that `copyRows` has just made and checked.
        Done,
    };

    /// The time and the chance of one draw.
    struct Draw {
        Random& random;
        Timestamp now;
    };

    /// Absent unless the file is undamaged and has both tables, their columns and enough rows for every draw
    /// in any order. Nothing that its schema holds runs by itself.
    static std::optional<QuestionDatabase> open(const std::filesystem::path& path, Check check = Check::Whole,
                                                const std::stop_token& stop = {});
    /// Makes `target`, a file of the game's own that `open` takes, from the rows of `source`, a file from
    /// outside, each value as it came and nothing else of it. A failure when `source` is not two plain tables
    /// with every column, a row cannot be shown or asked, the draws cannot use the rows in some order, or
    /// reading them takes more than the bounds allow, or a stop is asked for. Touches nothing but those two
    /// files, so it may run on any thread.
    static std::optional<Failure> copyRows(const std::filesystem::path& source,
                                           const std::filesystem::path& target,
                                           const std::stop_token& stop = {});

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

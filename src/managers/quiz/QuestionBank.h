#pragma once

#include "managers/quiz/Question.h"
#include "platform/data/Database.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela {

/// Every question of a database.
struct QuestionBank {
    /// The right answer comes first.
    Questions scalata;
    /// A single question is a group of one. The members of a group have the theme of its head.
    std::vector<Questions> groups;
};

/// What the draws ask of the rows of `domande`.
namespace questionRows {

inline constexpr std::string_view SINGLE = "groupSize = 1";
inline constexpr std::string_view TWO_ANSWERS = "numRisposte = 2";
inline constexpr std::string_view NOT_TIE_TEST = "tema <> '' AND tema NOT LIKE '%PARIGLIA%'";
inline constexpr std::string_view ASKABLE = "numRisposte IN (2, 3, 4) AND rispostaEsatta IN (1, 2, 3, 4) AND "
                                            "rispostaEsatta <= numRisposte";

/// The heads among which a set is drawn.
std::string setHeads();
/// The questions of the help that changes one in a set.
std::string spiedinoSingles();
std::string tieTests();

/// A draw is made among this many rows that were used longest ago.
inline constexpr int POOL_LIMIT = 1500;

} // namespace questionRows

/// Makes the tables `scalata` and `domande` in an empty database.
[[nodiscard]] bool makeQuestionTables(Database& db);
/// Fills an empty database with the tables `scalata` and `domande`.
[[nodiscard]] bool writeQuestions(Database& db, const QuestionBank& bank);

/// Why the draws cannot use the questions of `db`, a file of the game's own tables, as "table id: what is
/// wrong": a row that cannot be shown or asked, or too few rows for a draw in whatever order its shuffle
/// gives. The game asks it of a bank from a server, and the build of the shipped one.
std::optional<std::string> unusableBecause(const Database& db);
/// The same for the draws alone, without a look at every row.
std::optional<std::string> undrawableBecause(const Database& db);

} // namespace vorbela

/*
 * Writes a question bank inside one transaction: the schema, then the scalata questions, then the
 * groups of domande, stopping at the first statement that fails. Values are bound to columns by
 * position, so the order in each insert must follow the order in the schema.
 */
#include "databases/QuestionTables.h"

#include <algorithm>
#include <optional>

namespace vorbela::databases {
namespace {

constexpr std::string_view SCHEMA = R"(
    CREATE TABLE scalata (
        id INTEGER PRIMARY KEY, testoDomanda TEXT, rispostaGiusta TEXT, rispostaSbagliata TEXT,
        lasttimeused INTEGER);
    CREATE TABLE domande (
        id INTEGER PRIMARY KEY, parentId INTEGER, nextquestionId INTEGER, groupSize INTEGER,
        numRisposte INTEGER, risposta1 TEXT, risposta2 TEXT, risposta3 TEXT, risposta4 TEXT,
        rispostaEsatta INTEGER, tema TEXT, testoDomanda TEXT, lasttimeused INTEGER))";

// The right answer must come first in `risposte` and the wrong one second, so a question needs at
// least two.
bool insertScalata(Database& db, const Question& question) {
    return db.run("INSERT INTO scalata VALUES (?, ?, ?, ?, NULL)",
                  {question.id, question.testoDomanda, question.risposte[0], question.risposte[1]});
}

// The rows of a group are linked by id. For the ids 7, 8 and 9, parentId is 7 in each row,
// nextquestionId is 8, 9 and NULL, and groupSize is 3, NULL and NULL. An empty group writes
// nothing and succeeds.
bool insertGroup(Database& db, const Questions& group) {
    for (std::size_t index = 0; index < group.size(); ++index) {
        const Question& question = group[index];
        const auto next = index + 1 < group.size() ? std::optional(group[index + 1].id) : std::nullopt;
        // Only the head has a size, so that no member is taken for a single question.
        const auto size = index == 0 ? std::optional(group.size()) : std::nullopt;
        // Padded on a copy, so that all four columns can be indexed while numRisposte still gets
        // the real count.
        auto answers = question.risposte;
        answers.resize(Question::MAX_ANSWERS);
        if (!db.run("INSERT INTO domande VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)",
                    {question.id, group.front().id, next, size, question.risposte.size(), answers[0],
                     answers[1], answers[2], answers[3], question.indiceGiusta, question.tema,
                     question.testoDomanda})) {
            return false;
        }
    }
    return true;
}

} // namespace

bool writeQuestions(Database& db, const QuestionBank& bank) {
    return db.transaction([&] {
        return db.run(SCHEMA) &&
               std::ranges::all_of(bank.scalata, [&db](const auto& one) { return insertScalata(db, one); }) &&
               std::ranges::all_of(bank.groups, [&db](const auto& group) { return insertGroup(db, group); });
    });
}

} // namespace vorbela::databases

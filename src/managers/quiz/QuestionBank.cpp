#include "managers/quiz/QuestionBank.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace vorbela {
namespace {

constexpr std::string_view SCHEMA = R"(
    CREATE TABLE scalata (
        id INTEGER PRIMARY KEY, testoDomanda TEXT, rispostaGiusta TEXT, rispostaSbagliata TEXT,
        lasttimeused INTEGER);
    CREATE TABLE domande (
        id INTEGER PRIMARY KEY, parentId INTEGER, nextquestionId INTEGER, groupSize INTEGER,
        numRisposte INTEGER, risposta1 TEXT, risposta2 TEXT, risposta3 TEXT, risposta4 TEXT,
        rispostaEsatta INTEGER, tema TEXT, testoDomanda TEXT, lasttimeused INTEGER))";

/// The largest id that a challenge carries.
constexpr std::string_view ID_IN_RANGE = "id BETWEEN 1 AND 2147483647";

struct RowFault {
    std::string_view table;
    std::string condition;
    std::string_view reason;
};

/// What shows nothing on the panel: the control characters, and the spaces of every width.
std::string blanks() {
    std::vector<int> codes{0x7F, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (const auto& [first, last] : {std::pair{0x01, 0x20}, {0x80, 0xA0}, {0x2000, 0x200A}}) {
        for (int code = first; code <= last; ++code) {
            codes.push_back(code);
        }
    }
    return fmt::format("char({})", fmt::join(codes, ", "));
}

/// A text that the panel can show: something other than blanks before its first NUL, where the panel's text
/// ends (and where SQLite's `length` stops counting).
std::string shown(std::string_view column) {
    return fmt::format("(typeof({0}) = 'text' AND trim(substr({0}, 1, length({0})), {1}) <> '')", column,
                       blanks());
}

std::vector<RowFault> rowFaults() {
    return {
        {"scalata", fmt::format("NOT ({})", ID_IN_RANGE),
         "the id is not a whole number from 1 to 2147483647"},
        {"scalata", "NOT " + shown("testoDomanda"), "the question is empty"},
        {"scalata", fmt::format("NOT {} OR NOT {}", shown("rispostaGiusta"), shown("rispostaSbagliata")),
         "an answer is empty"},
        {"domande", fmt::format("NOT ({})", ID_IN_RANGE),
         "the id is not a whole number from 1 to 2147483647"},
        {"domande", "NOT " + shown("testoDomanda"), "the question is empty"},
        {"domande", "typeof(numRisposte) <> 'integer' OR numRisposte NOT IN (2, 3, 4)",
         "the number of answers is not 2, 3 or 4"},
        {"domande", "typeof(rispostaEsatta) <> 'integer' OR rispostaEsatta NOT BETWEEN 1 AND numRisposte",
         "the right answer is not a whole number among its answers"},
        {"domande",
         fmt::format("NOT {} OR NOT {} OR (numRisposte > 2 AND NOT {}) OR (numRisposte > 3 AND NOT {})",
                     shown("risposta1"), shown("risposta2"), shown("risposta3"), shown("risposta4")),
         "an answer is empty"},
    };
}

/// The heads of the sets' pool by the questions that the draw takes with each: 1 to 4, or 0 for a group that
/// it leaves out, as it has not the askable rows that its head counts.
using HeadsBySize = std::array<std::int64_t, SPIEDINO_LENGTH + 1>;

HeadsBySize headsBySize(const Database& db) {
    const auto select = fmt::format(
        R"(SELECT CASE WHEN groupSize = 1 THEN ({0}) WHEN groupSize =
                      (SELECT count(*) FROM domande AS member WHERE member.parentId = head.id AND {0})
                  THEN groupSize ELSE 0 END AS size, count(*)
           FROM domande AS head WHERE {1} GROUP BY size)",
        questionRows::ASKABLE, questionRows::setHeads());
    HeadsBySize heads{};
    db.forEach(select, {}, [&heads](Database::Row& row) {
        const auto size = row[0].integer().value_or(0);
        heads.at(static_cast<std::size_t>(std::clamp<std::int64_t>(size, 0, SPIEDINO_LENGTH))) +=
            row[1].integer().value_or(0);
    });
    return heads;
}

/// The draw walks the shuffled heads and takes each group that still fits. It falls short when the groups
/// that it took leave some room, and every group in the pool that would fit that room was taken already: the
/// others came while the room was smaller, or are too large for it.
bool someOrderFallsShort(const HeadsBySize& pool) {
    for (int room = 1; room <= SPIEDINO_LENGTH; ++room) {
        const int taken = SPIEDINO_LENGTH - room;
        std::int64_t fitting = 0;
        for (int size = 1; size <= room; ++size) {
            fitting += size * pool.at(static_cast<std::size_t>(size));
        }
        // The rest of what was taken is one group larger than the room: two would be more than a set.
        const auto rest = taken - fitting;
        if (rest == 0 || (rest > room && rest <= taken && pool.at(static_cast<std::size_t>(rest)) > 0)) {
            return true;
        }
    }
    return false;
}

/// Whatever the pool holds, of the heads used longest ago: with more heads than that, any of them may be.
bool somePoolFallsShort(const HeadsBySize& heads) {
    const std::int64_t total = std::accumulate(heads.begin(), heads.end(), std::int64_t{0});
    const std::int64_t poolSize = std::min<std::int64_t>(total, questionRows::POOL_LIMIT);
    // Beyond four groups of a size, more change nothing of the walk.
    constexpr std::int64_t MANY = SPIEDINO_LENGTH;
    HeadsBySize pool{};
    const auto tryFrom = [&](auto& self, std::size_t size) -> bool {
        if (size == pool.size()) {
            std::int64_t chosen = 0;
            std::int64_t spare = heads[0];
            for (std::size_t each = 1; each < pool.size(); ++each) {
                chosen += pool[each];
                spare += pool[each] == MANY ? heads[each] - MANY : 0;
            }
            const auto left = poolSize - chosen;
            return left >= 0 && left <= spare && someOrderFallsShort(pool);
        }
        for (pool[size] = 0; pool[size] <= std::min(heads[size], MANY); ++pool[size]) {
            if (self(self, size + 1)) {
                return true;
            }
        }
        return false;
    };
    return tryFrom(tryFrom, 1);
}

bool insertScalata(Database& db, const Question& question) {
    return db.run("INSERT INTO scalata VALUES (?, ?, ?, ?, NULL)",
                  {question.id, question.testoDomanda, question.risposte[0], question.risposte[1]});
}

bool insertGroup(Database& db, const Questions& group) {
    for (std::size_t index = 0; index < group.size(); ++index) {
        const Question& question = group[index];
        const auto next = index + 1 < group.size() ? std::optional(group[index + 1].id) : std::nullopt;
        // Only the head has a size, so that no member is taken for a single question.
        const auto size = index == 0 ? std::optional(group.size()) : std::nullopt;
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

namespace questionRows {

std::string setHeads() {
    return fmt::format("id = parentId AND groupSize IN (1, 2, 3, 4) AND {}", NOT_TIE_TEST);
}

std::string spiedinoSingles() {
    return fmt::format("{} AND {} AND {}", SINGLE, NOT_TIE_TEST, ASKABLE);
}

std::string tieTests() {
    return fmt::format("{} AND {} AND {}", SINGLE, TWO_ANSWERS, ASKABLE);
}

} // namespace questionRows

bool makeQuestionTables(Database& db) {
    return db.run(SCHEMA);
}

bool writeQuestions(Database& db, const QuestionBank& bank) {
    return db.transaction([&] {
        return makeQuestionTables(db) &&
               std::ranges::all_of(bank.scalata, [&db](const auto& one) { return insertScalata(db, one); }) &&
               std::ranges::all_of(bank.groups, [&db](const auto& group) { return insertGroup(db, group); });
    });
}

std::optional<std::string> unusableBecause(const Database& db) {
    for (const auto& [table, condition, reason] : rowFaults()) {
        const auto select = fmt::format("SELECT quote(id) FROM {} WHERE {} LIMIT 1", table, condition);
        if (const auto rows = db.rows(select); !rows.empty()) {
            return fmt::format("{} {}: {}", table, rows[0][0].text().value_or(""), reason);
        }
    }
    return undrawableBecause(db);
}

std::optional<std::string> undrawableBecause(const Database& db) {
    using namespace questionRows;
    const auto any = [&db](std::string_view table, std::string_view condition) {
        return db.value(fmt::format("SELECT count(*) FROM (SELECT 1 FROM {} WHERE {} LIMIT 1)", table,
                                    condition))
                   .integer() == 1;
    };
    if (db.value("SELECT count(*) FROM (SELECT 1 FROM scalata LIMIT ?)", {SCALATA_LENGTH}).integer() !=
        SCALATA_LENGTH) {
        return fmt::format("scalata: fewer than the {} questions of a climb", SCALATA_LENGTH);
    }
    if (!any("domande", spiedinoSingles())) {
        return "domande: no single question for the help that changes one";
    }
    if (!any("domande", tieTests())) {
        return "domande: no single question with two answers for the tie test";
    }
    if (somePoolFallsShort(headsBySize(db))) {
        return fmt::format("domande: in some order the groups make a set of fewer than {} questions",
                           SPIEDINO_LENGTH);
    }
    return std::nullopt;
}

} // namespace vorbela

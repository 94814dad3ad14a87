/*
 * Checks the content of the installed question and objective databases instead of the code that
 * reads them. Each test opens its own read-only connection through the helper at the top and turns
 * a quality of the data into numbers: counts, shares, deviations from chance. New or edited
 * questions can therefore fail these tests with no change to the program.
 */
#include "databases/LengthTell.h"
#include "managers/objectives/ObjectiveRules.h"
#include "managers/objectives/ObjectiveType.h"
#include "platform/data/Database.h"
#include "platform/data/Files.h"
#include "utilities/utils.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace vorbela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

Database shipped(const char* name) {
    // A failed open is not reported here; the caller gets a default-constructed Database instead.
    auto db = Database::open(installedResources() / name, Database::Mode::ReadOnly);
    return db ? std::move(*db) : Database();
}

TEST(ShippedDatabases, TheQuestionsAreManyAndVaried) {
    const Database db = shipped("domande/questions.db.txt");
    // Each claim is a query with one truth value, which comes back as 1 when it holds. The last
    // one compares a position's share with an even spread: 50 right answers in one position among
    // 200 questions with 4 answers give 50 * 4 / 200 = 1, and 65 would give 1.3 and fail.
    for (const char* claim : {
             "SELECT count(*) >= 1600 FROM scalata",
             "SELECT count(*) >= 600 AND count(DISTINCT numRisposte) = 3 FROM domande",
             "SELECT count(*) >= 40 FROM domande WHERE groupSize > 1",
             "SELECT count(*) >= 60 FROM domande WHERE tema = 'PARIGLIA'",
             // Each subject owns a block of a thousand ids.
             R"(SELECT count(*) >= 12 AND max(size) <= 0.15 * sum(size) FROM (SELECT count(*) AS size FROM
                (SELECT id FROM scalata UNION ALL SELECT id FROM domande) GROUP BY id / 1000))",
             // No position of the right answer is a good bet.
             R"(SELECT max(share) < 1.3 FROM (SELECT count(*) * 1.0 * numRisposte /
                (SELECT count(*) FROM domande WHERE numRisposte = d.numRisposte) AS share
                FROM domande d GROUP BY numRisposte, rispostaEsatta))",
         }) {
        EXPECT_EQ(db.value(claim).integer(), 1) << claim;
    }
}

TEST(ShippedDatabases, NoRightAnswerStandsOutByItsLengthMoreThanChanceAllows) {
    constexpr double CHANCE_ALLOWS = 2;
    const Database db = shipped("domande/questions.db.txt");
    QuestionBank bank;
    for (const auto& row : db.rows("SELECT rispostaGiusta, rispostaSbagliata FROM scalata")) {
        bank.scalata.push_back({.risposte = {*row[0].text(), *row[1].text()}});
    }
    for (const auto& row : db.rows("SELECT rispostaEsatta, numRisposte, risposta1, risposta2, risposta3, "
                                   "risposta4 FROM domande")) {
        Question question{.indiceGiusta = *row[0].smallInteger()};
        // Stops at the question's own number of answers, so that the unused answer columns of a
        // shorter question are never dereferenced.
        for (int answer = 0; answer < *row[1].smallInteger(); ++answer) {
            question.risposte.push_back(*row[2 + answer].text());
        }
        bank.groups.push_back({std::move(question)});
    }
    ASSERT_GE(bank.scalata.size(), 1600U);

    for (const auto& tell : databases::lengthTells(bank)) {
        // The absolute value matters: a right answer that is too seldom the longest gives as much
        // away as one that is too often.
        EXPECT_LE(std::abs(tell.longest.deviations()), CHANCE_ALLOWS) << databases::describe(tell);
        EXPECT_LE(std::abs(tell.shortest.deviations()), CHANCE_ALLOWS) << databases::describe(tell);
    }
}

TEST(ShippedDatabases, NoOpeningOfFourWordsIsCommon) {
    const Database db = shipped("domande/questions.db.txt");
    // UNION ALL keeps repeated texts, which a plain UNION would merge and so leave out of the
    // count.
    const auto rows = db.rows("SELECT testoDomanda FROM scalata UNION ALL SELECT testoDomanda FROM domande");
    ASSERT_FALSE(rows.empty());
    std::map<std::vector<std::string>, std::size_t> uses;
    for (const auto& row : rows) {
        auto words = utils::split(*row[0].text(), " ");
        // Cuts long questions and pads short ones with empty words, so that all keys have four
        // entries.
        words.resize(4);
        ++uses[words];
    }
    for (const auto& [opening, count] : uses) {
        // At most 3 percent, in whole numbers to avoid rounding: of 2200 questions 66 may begin
        // alike, but not 67.
        EXPECT_LE(count * 100, rows.size() * 3) << testing::PrintToString(opening);
    }
}

TEST(ShippedDatabases, TheObjectivesAreAllDifferentAndFollowTheTableOfTypes) {
    const Database db = shipped("obiettivi/objectives.db");
    std::map<int, int> byStars;
    for (const auto& row : db.rows("SELECT DISTINCT obj1, obj2, value1, value2, diff FROM OBJECTIVES "
                                   "WHERE id BETWEEN 1 AND 500 AND obj1 <> obj2")) {
        const auto whole = [&row](std::size_t column) { return *row[column].smallInteger(); };
        const ObjectiveType& first = typeOf(Counter(whole(0)));
        const ObjectiveType& second = typeOf(Counter(whole(1)));
        EXPECT_THAT(std::vector(second.exclude), Not(Contains(whole(0))));
        EXPECT_THAT(std::vector(first.values), Contains(whole(2)));
        EXPECT_THAT(std::vector(second.values), Contains(whole(3)));
        EXPECT_NEAR(*row[4].number(), first.diff * whole(2) + second.diff * whole(3), 1e-9);
        ++byStars[objectives::starsFor(*row[4].number())];
    }
    // The counts add up to the 500 ids asked for. A repeated objective, or one that pairs a type
    // with itself, is dropped by the query and leaves a count short.
    EXPECT_THAT(byStars, ElementsAre(Pair(1, 200), Pair(2, 200), Pair(3, 100)));
}

} // namespace
} // namespace vorbela

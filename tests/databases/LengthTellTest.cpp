/*
 * Checks the statistics on whether the right answer can be told by its length. The first test
 * compares counts, chance and variance for a small bank worked out by hand; the second finds the
 * point at which a deviation becomes too strong, and the wording of the report.
 */
#include "databases/LengthTell.h"

#include <gmock/gmock.h>

namespace vorbela::databases {
namespace {

using testing::ElementsAre;
using testing::Field;

Question climb(std::string right, std::string wrong) {
    return {.risposte = {std::move(right), std::move(wrong)}};
}

// The right answer is counted from 1: in the first set below, 2 means "bbb".
Question set(std::vector<std::string> answers, int right) {
    return {.risposte = std::move(answers), .indiceGiusta = right, .tema = "T"};
}

TEST(LengthTell, CountsOnlyAUniqueExtremeAndItsChanceAnswerByAnswer) {
    const QuestionBank bank{.scalata = {climb("Lungo", "No"), climb("Sì", "Forse"),
                                        // Four characters each, though "Però" takes five bytes.
                                        climb("Però", "Anzi")},
                            .groups = {{set({"a", "bbb", "cc"}, 2), set({"aa", "bb", "c"}, 3)},
                                       {set({"aaaa", "b", "cc", "ddd"}, 4)},
                                       // A tie at the top, yet "a" is the only shortest.
                                       {set({"bbb", "a", "ccc"}, 2)}}};

    const auto tells = lengthTells(bank);

    ASSERT_THAT(tells,
                ElementsAre(Field(&KindTell::kind, "climb"), Field(&KindTell::kind, "sets of 3 answers"),
                            Field(&KindTell::kind, "sets of 4 answers")));
    const auto expect = [](const Tell& tell, int times, double byChance, double variance) {
        EXPECT_EQ(tell.times, times);
        EXPECT_DOUBLE_EQ(tell.byChance, byChance);
        EXPECT_DOUBLE_EQ(tell.variance, variance);
    };
    // The tied pair counts for neither extreme, which leaves two questions at a chance of 1/2: 2 *
    // 1/2 = 1 expected, with a variance of 2 * 1/4 = 0.5.
    expect(tells[0].longest, 1, 1.0, 0.5);
    expect(tells[0].shortest, 1, 1.0, 0.5);
    // Only the first set has a unique longest answer, the right one; each has a unique shortest.
    expect(tells[1].longest, 1, 1.0 / 3, 2.0 / 9);
    // Three sets at 1/3 each give 1 expected and a variance of 3 * 2/9. Sets from different groups
    // are pooled by their number of answers.
    expect(tells[1].shortest, 2, 1.0, 2.0 / 3);
    // The wrong "aaaa" is the longest and the wrong "b" the shortest: no hits, but one chance of
    // 1/4 each, with a variance of 1/4 * 3/4.
    expect(tells[2].longest, 0, 0.25, 0.1875);
    expect(tells[2].shortest, 0, 0.25, 0.1875);
}

TEST(LengthTell, RefusesABankWhoseRightAnswersStandOutEitherWay) {
    // The two answers differ in length, so each question counts for both extremes, and a surplus
    // of longest right answers is an equal shortage of shortest ones.
    const auto bankOf = [](int rightIsLonger, int rightIsShorter) {
        QuestionBank bank;
        for (int n = 0; n < rightIsLonger; ++n) {
            bank.scalata.push_back(climb("Lungo", "No"));
        }
        for (int n = 0; n < rightIsShorter; ++n) {
            bank.scalata.push_back(climb("No", "Lungo"));
        }
        return lengthTells(bank).front();
    };
    // Of 36 questions chance gives 18 either way, with a standard deviation of 3.
    const struct {
        int longer;
        double deviations;
        bool refused;
    } cases[] = {{18, 0, false}, {27, 3, false}, {28, 10.0 / 3, true}, {8, -10.0 / 3, true}};
    // A count of 27 is exactly (27 - 18) / 3 = 3 deviations and still passes; 28 does not. The 8
    // shows that a shortage is refused like a surplus.
    for (const auto& c : cases) {
        const KindTell tell = bankOf(c.longer, 36 - c.longer);
        EXPECT_DOUBLE_EQ(tell.longest.deviations(), c.deviations) << c.longer;
        EXPECT_EQ(isTooStrong(tell), c.refused) << c.longer;
    }
    EXPECT_EQ(describe(bankOf(28, 8)), "climb: the right answer is the only longest 28 times (chance 18.0, "
                                       "+3.3 sd), the only shortest 8 times (chance 18.0, -3.3 sd)");
}

} // namespace
} // namespace vorbela::databases

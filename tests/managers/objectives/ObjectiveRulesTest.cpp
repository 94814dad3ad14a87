/*
 * Checks the rules of the daily objectives: which id a day has, how a goal reads, what its
 * difficulty is worth and how counters become percentages.
 */
#include "managers/objectives/ObjectiveRules.h"

#include <gtest/gtest.h>

namespace vorbela::objectives {
namespace {

using enum Counter;

TEST(ObjectiveRules, IdsRepeatEvery500DaysInBothDirections) {
    EXPECT_EQ(idOfDay(1), 1);
    EXPECT_EQ(idOfDay(500), 500);
    EXPECT_EQ(idOfDay(501), 1);
    EXPECT_EQ(idOfDay(0), 500);
    // The second argument is taken from the day: 1 - 10 = -9, and -9 + 500 = 491.
    EXPECT_EQ(idOfDay(1, 10), 491);
    EXPECT_EQ(idOfDay(-499, 1), 500);
}

TEST(ObjectiveRules, AGoalReadsWithItsTarget) {
    const std::tuple<Counter, int, const char*> cases[] = {
        {PlayedSoloMatches, 3, "giocare 3 partite"},
        {PlayedSoloMatches, 1, "giocare 1 partita"},
        {UsedHelp5MoreSeconds, 5, "giocare 5 aiuti: cinque secondi"},
        {WonCoins, 2, "ottenere 200 monete"},
        {WonMatchPrizeInThousands, 30, "vincere una partita con più di 30.000€"},
        {*counterOfToken(1000), 1, "ottenere il tarvolino da 1.000€"}};
    for (const auto& [counter, target, text] : cases) {
        // The tested counter comes second in the objective, hence obj2Desc. Coins are counted in
        // hundreds, so a target of 2 reads 200.
        EXPECT_EQ(describe({1, UsedFreeze, counter, 1, target}, {}).obj2Desc, text);
    }
    EXPECT_FALSE(counterOfToken(5000));
}

TEST(ObjectiveRules, StarsNeedADifficultyAboveTheirThresholdAndSetThePrices) {
    const auto terms = [](double difficulty) {
        const auto description = describe({1, UsedFreeze, WonCoins, 1, 1, difficulty}, {4, 5, 6});
        return std::tuple(description.stars, description.cost, description.prize, description.prizeDiamonds);
    };
    EXPECT_EQ(terms(10), std::tuple(1, 50, 75, 4));
    // A difficulty equal to the threshold of 15.5 still gives two stars.
    EXPECT_EQ(terms(15.5), std::tuple(2, 75, 150, 5));
    EXPECT_EQ(terms(15.6), std::tuple(3, 100, 300, 6));
}

TEST(ObjectiveRules, CoinsAddUpButAPotIsEitherBeatenOrNot) {
    struct Step {
        double coins;
        double pot;
        int percentage1;
        int percentage2;
        bool cheers;
    };
    Objective objective{1, WonCoins, WonMatchPrizeInThousands, 1, 30};
    // Percentages are cut, not rounded: 0.759 gives 75. The pot must exceed 30, and falls back to
    // 0 when a later one does not. The sum 0.7 + 0.2 + 0.1 is slightly under 1 in binary, yet has
    // to give 100. Cheers come only when a percentage rises.
    for (const Step step : {Step{0, 30, 0, 0, false},
                            {0.759, 30, 75, 0, true},
                            {0.759, 40, 75, 100, true},
                            {0.759, 20, 75, 0, false},
                            {0.7 + 0.2 + 0.1, 20, 100, 0, true},
                            {5, 20, 100, 0, false}}) {
        Counters counters;
        counters[WonCoins] = step.coins;
        counters[WonMatchPrizeInThousands] = step.pot;
        EXPECT_EQ(updateProgress(objective, counters), step.cheers) << step.coins << ' ' << step.pot;
        EXPECT_EQ(objective.percentage1, step.percentage1);
        EXPECT_EQ(objective.percentage2, step.percentage2);
        // The two parts are never at 100 together in these steps.
        EXPECT_FALSE(isReached(objective));
    }
}

} // namespace
} // namespace vorbela::objectives

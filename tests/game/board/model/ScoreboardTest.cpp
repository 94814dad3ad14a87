/*
 * Follows a score from single groups to the sums at the end of a level, and the count of removed
 * pieces that a goal asks for. extendChain only works out what a group is worth, while credit adds
 * points and fills the combo meter. computeScores then turns the credited state and the clock into
 * bonuses.
 */
#include "game/board/model/Scoreboard.h"

#include "game/board/levels/LevelTable.h"

#include <gtest/gtest.h>

namespace vorbela::board {
namespace {

TEST(Scoreboard, MultipliesEachGroupByItsPlaceInTheMove) {
    const Level level = *LevelTable::standard().select(GameMode::Classic, 1);
    Scoreboard scoreboard(level);

    // Five points a piece, times the group's place: 3 x 5 x 1, then 3 x 5 x 2. After endChain the
    // place is 1 again, so 5 pieces give 25.
    EXPECT_EQ(scoreboard.extendChain(3), 15);
    EXPECT_EQ(scoreboard.extendChain(3), 30);
    scoreboard.endChain();
    EXPECT_EQ(scoreboard.extendChain(5), 25);

    EXPECT_EQ(scoreboard.credit(5, 1), 0);
    EXPECT_EQ(secondsEarnedBy(scoreboard.credit(25, 5)), 6);
    // Just the two credits, 5 + 25; the chain values above are not included.
    EXPECT_EQ(scoreboard.points(), 30);
    EXPECT_EQ(scoreboard.comboMeter(), 20);
}

TEST(Scoreboard, AddsUpTheBonusesOfEachMode) {
    struct Case {
        GameMode mode;
        int number;
        int extraPieces;
        int timeBonus;
        int comboBonus;
        Rules rules = CURRENT_RULES;
    };
    const std::vector<Case> cases{
        {GameMode::Classic, 1, 5, 400, 500}, {GameMode::Classic, 1, 10, 1000, 2000, OLDER_RULES},
        {GameMode::Map, 1, 15, 0, 2500},     {GameMode::Map, 8, 1, 0, 167, OLDER_RULES},
        {GameMode::Zen, 1, 0, 0, 1000},      {GameMode::Zen, 1, 12, 0, 1500},
    };
    for (const auto& [mode, number, extraPieces, timeBonus, comboBonus, rules] : cases) {
        const Level level = *LevelTable::standard().select(mode, number, 3);
        Scoreboard scoreboard(level);
        // Pieces beyond LINE_LENGTH feed the combo bonus, though Zen pays 1000 even with none.
        scoreboard.credit(1000, LINE_LENGTH + extraPieces);

        EXPECT_EQ(scoreboard.computeScores({.levelSeconds = 120, .elapsedSeconds = 48}, rules),
                  (LevelScores{1000, timeBonus, comboBonus, 0, 1000 + timeBonus + comboBonus}))
            << "with " << extraPieces << " extra pieces";
    }
}

TEST(Scoreboard, WaitsForEveryKindThatIsAskedFor) {
    const Level level = *LevelTable::standard().select(GameMode::Classic, 3);
    Scoreboard scoreboard(level);
    for (int n = 0; n < 20; ++n) {
        // Asked before each round, so it still fails after 19 full rounds, when kind 1 already
        // counts 38. A surplus of one kind does not make up for another.
        EXPECT_FALSE(scoreboard.isGoalMet(Grid(8)));
        for (const Code code : {1, 1, 2, 3, POWERUPS_COOKIE}) {
            scoreboard.countRemoved(code);
        }
    }
    EXPECT_TRUE(scoreboard.isGoalMet(Grid(8)));
}

} // namespace
} // namespace vorbela::board

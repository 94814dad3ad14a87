/*
 * Computes the squares that a power-up strikes, applies the hits to the grid and compares the
 * groups as text. Slashes part the groups, which for bombs are rings of growing distance from the
 * center. A number after > is the modifier left on a covered square.
 */
#include "game/board/model/Effects.h"

#include "game/board/BoardText.h"

#include <gtest/gtest.h>

namespace vorbela::board {
namespace {

TEST(Effects, SpreadOutwardsAndSpareFreeStars) {
    struct Case {
        Code powerup;
        CellRef center;
        std::string groups;
        Rules rules = CURRENT_RULES;
    };
    // The row bomb at {2, 2} takes 22, then 12, then 42, whose ice drops to 3. The free star at 32
    // is passed over, except under OLDER_RULES, where the same bomb takes it. The locked star at
    // 24 just loses its lock, and walls and empty squares are left out.
    const std::vector<Case> cases{
        {POWERUPS_COLBOMB, {2, 1}, "21 / 22 / 24>0"},
        {POWERUPS_ROWBOMB, {2, 2}, "22 / 12 / 42>3"},
        {POWERUPS_ROWBOMB, {2, 2}, "22 / 12 32 / 42>3", OLDER_RULES},
        {POWERUPS_STARBOMB, {2, 2}, "22 / 12 21 / 42>3 24>0"},
        {POWERUPS_SQUAREBOMB, {1, 1}, "11 / 12 22 21"},
        {POWERUPS_SQUAREBOMB, {3, 3}, "33 / 22 24>0 34 44>1 42>3"},
        {POWERUPS_SINGLEBOMB, {4, 4}, "44>1"},
        {POWERUPS_DESTROYCOLOR, {3, 3}, "12 / 33 / 41 / 42>3"},
        {POWERUPS_DESTROYCOLOR, {3, 2}, "24>0"},
        {POWERUPS_DESTROYCOLOR, {3, 2}, "24>0", OLDER_RULES},
        {POWERUPS_FREETIME, {1, 1}, ""},
    };
    for (const auto& [powerup, center, expected, rules] : cases) {
        // Built anew for each case, since applyHits changes it.
        Grid grid = gridFrom({"1 2  1 3",  //
                              "3 4  * 3F", //
                              "1 #  3 .",  //
                              "2 *l 1 2L"});
        auto groups = computePowerupEliminations(grid, powerup, center, rules);
        grid.applyHits(groups);

        EXPECT_EQ(textOf(groups), expected) << "power-up " << powerup;
        for (const MatchGroup& group : groups) {
            EXPECT_EQ(group.fx, (Fx{.type = powerup, .center = center}));
        }
    }
}

} // namespace
} // namespace vorbela::board

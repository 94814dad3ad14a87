/*
 * Covers what happens once squares are empty: collapseBoard moves pieces down and has the dealer
 * fill what is open from above, and findCollectibles picks the items that have reached the bottom.
 * Both are checked on boards written as text. Squares are column, then row, and a Fall reads
 * column, old row, new row.
 */
#include "game/board/model/Gravity.h"

#include "game/board/BoardText.h"

#include <gtest/gtest.h>

namespace vorbela::board {
namespace {

TEST(Gravity, DropsThroughWallsButNotPastIce) {
    Grid grid = gridFrom({"1 .  2l", //
                          "# 3  .",  //
                          "# 4f .",  //
                          ". 1  #",  //
                          ". .  #"});
    Dealer dealer(4, 1);

    const BoardCollapse collapse = collapseBoard(grid, dealer);

    // In column 1 the piece passes two walls, from row 1 to row 5. The 2 in column 3 takes its
    // lock along.
    EXPECT_EQ(collapse.falls, (std::vector<Fall>{{1, 1, 5}, {2, 4, 5}, {3, 1, 3}}));
    EXPECT_EQ(grid.at({3, 3}), contentFrom("2l"));
    EXPECT_EQ(grid.at({2, 3}), contentFrom("4f"));
    // The ice at {2, 3} stays put and shuts off the square below it, which gets neither a fall nor
    // a new piece.
    EXPECT_EQ(grid.getSymbol({2, 4}), EMPTY);
    std::vector<CellRef> refilled;
    for (const auto& [cell, symbol] : collapse.newPieces) {
        refilled.push_back(cell);
        EXPECT_EQ(grid.at(cell), CellContent{symbol});
    }
    EXPECT_EQ(refilled, (std::vector<CellRef>{{1, 1}, {1, 4}, {2, 1}, {3, 1}, {3, 2}}));
}

TEST(Gravity, EachVariantCollectsInItsOwnWay) {
    const Grid grid = gridFrom({"1 2 1 2  1 *", //
                                "2 1 2 1  2 1", //
                                "1 2 1 2  1 2", //
                                "2 1 2 1  2 1", //
                                "1 2 1 2  * 2", //
                                "c * w *l # *"});
    const auto effectsOf = [](const std::vector<MatchGroup>& groups) {
        std::string text;
        for (const MatchGroup& group : groups) {
            text += group.fx ? fmt::format("{}x{} ", group.fx->type, group.fx->quantity) : "none ";
        }
        return text;
    };

    // Current rules also collect the star at 55, which rests on a wall, and give each star its own
    // effect.
    const auto current = findCollectibles(grid, CURRENT_RULES.collecting);
    EXPECT_EQ(textOf(current), "16 / 26 / 36 / 55 / 66");
    EXPECT_EQ(effectsOf(current), "none 16x1 24x1 16x1 16x1 ");

    // Older rules take just the last row and put both stars into one effect, x2, carried by the
    // second star. The locked star at 46 stays under either.
    const auto older = findCollectibles(grid, OLDER_RULES.collecting);
    EXPECT_EQ(textOf(older), "26 / 66 / 16 / 36");
    EXPECT_EQ(effectsOf(older), "none 16x2 none 24x1 ");
}

} // namespace
} // namespace vorbela::board

/*
 * Checks the three searches on a Grid: lines through one square, all lines on the board, and the
 * first swap worth suggesting. findMatch tries a code on a square whatever lies there, which lets
 * a caller ask about a piece before it moves. The square that a group is built around comes last
 * in its text.
 */
#include "game/board/model/Matching.h"

#include "game/board/BoardText.h"

#include <gtest/gtest.h>

namespace vorbela::board {
namespace {

TEST(Matching, FindsTheLinesThroughASquare) {
    const Grid tee = gridFrom({"1 1 1l 2 2", //
                               "3 1 3 + +",  //
                               "2 1 2 3 +"});
    const auto through = [&](Code code, CellRef cell) { return textOf({findMatch(tee, code, cell)}); };

    EXPECT_EQ(through(1, {2, 1}), "11 31 22 23 21") << "the junction takes both lines";
    EXPECT_EQ(through(1, {2, 3}), "22 21 23") << "the stem's end takes the stem alone";
    EXPECT_EQ(through(2, {4, 1}), "") << "two are no line";
    // Two + stand right of {3, 2}, so a third would make a run if bombs could line up.
    EXPECT_EQ(through(POWERUPS_STARBOMB, {3, 2}), "") << "bombs never line up";
    EXPECT_EQ(through(WALL, {1, 4}), "");
    // One entry for each of the four neighbours, tried in the place of {3, 1}; those without a
    // line stay as empty groups.
    EXPECT_EQ(textOf(matchesAround(tee, {3, 1})), "21 11 31 / 41 51 31 /  / ");
}

TEST(Matching, JoinsCrossingLinesOnlyWhereARunEnds) {
    // A corner joins both lines when it is the last square of at least one, reading right and
    // down. In the fourth board 11 is the first square of both, so they stay two groups.
    const std::vector<std::pair<Rows, std::string>> cases{
        {{"1 2 3", "1 3 2", "1 1 1"}, "23 33 12 11 13"},
        {{"1 1 1", "2 3 1", "3 2 1"}, "21 11 32 33 31"},
        {{"2 3 1", "3 2 1", "1 1 1"}, "23 13 32 31 33"},
        {{"1 1 1", "1 3 2", "1 2 3"}, "12 11 13 / 21 11 31"},
        {{"1 1 1 1 1"}, "21 11 41 51 31"},
        {{"1 1 # 1 1", "* * * . .", ". . . 2 2"}, ""},
    };
    for (const auto& [rows, groups] : cases) {
        EXPECT_EQ(textOf(findLines(gridFrom(rows))), groups) << rows.front();
    }
}

TEST(Matching, SuggestsTheFirstSwapThatThePlayerMayMake) {
    const auto move = [](const Rows& rows) { return findPossibleMove(gridFrom(rows)); };

    EXPECT_EQ(move({"1 2 1 1", "2 1 3 4"}), (CellPair{{1, 1}, {2, 1}}));
    EXPECT_EQ(move({"1l 2 1f 1", "3 1 3 4"}), (CellPair{{2, 1}, {2, 2}}))
        << "covered pieces line up but stay";
    EXPECT_EQ(move({"1 * 1 1"}), (CellPair{{1, 1}, {2, 1}}));
    EXPECT_EQ(move({"1 . 1 1"}), std::nullopt);
    // Moving the second 1 to the right gives 1 2 1; counting its old place would see a false line
    // of three.
    EXPECT_EQ(move({"1 1 2"}), std::nullopt) << "a piece does not line up with the place that it left";
}

} // namespace
} // namespace vorbela::board

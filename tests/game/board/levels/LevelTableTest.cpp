/*
 * Checks the level records themselves: that each can be selected and dealt into a playable board,
 * that broken ones are refused with an exact message, and that the numbers used in stored data
 * keep their meaning. Records are validated when a level is selected, so the tests spoil or extend
 * a table first and call select afterwards. The dealt boards use the seed that the level gives for
 * 0, so that a failure can be repeated.
 */
#include "game/board/levels/LevelTable.h"

#include "game/board/levels/LevelDrafts.h"
#include "game/board/levels/MapSlices.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/Matching.h"

#include <gtest/gtest.h>

namespace vorbela::board {
namespace {

TEST(LevelTable, EveryLevelBeginsWithAMoveAndNoLine) {
    // The spare levels and the samples without map slices are appended to the standard ones, so
    // the loop below reaches them all by number.
    LevelTable table = LevelTable::standard();
    std::ranges::copy(spareLevels(), std::back_inserter(table.levels));
    for (const auto& [record, mapSlices] : levelSamples()) {
        if (mapSlices.empty()) {
            table.levels.push_back(record);
        }
    }
    for (int number = 1; number <= table.count(); ++number) {
        const Result<Level> level = table.select(GameMode::Classic, number);
        // Fatal because the next line dereferences the result.
        ASSERT_TRUE(level) << level.failure().message;
        const BoardModel model = BoardModel::deal(*level, level->seed(0), CURRENT_RULES);
        EXPECT_TRUE(findRuns(model.grid()).empty()) << "level " << number;
        EXPECT_TRUE(findPossibleMove(model.grid())) << "level " << number;
        // Goal squares and the goal mode must agree both ways: a board goal has some, and any
        // other goal has none.
        EXPECT_EQ(model.grid().countGoalCells() > 0, level->goalMode == GoalMode::GoalBoard);
    }
}

TEST(LevelTable, TheFirstLevelsAreDealtWhereTheirRecordsSay) {
    // Deals a standard level and returns the squares that pass the test, in the order in which the
    // grid lists its cells.
    const auto squaresWhere = [](int number, auto test) {
        const Level level = *LevelTable::standard().select(GameMode::Classic, number);
        const Grid grid = BoardModel::deal(level, level.seed(0), CURRENT_RULES).grid();
        std::vector<CellRef> found;
        std::ranges::copy_if(grid.cells(), std::back_inserter(found),
                             [&](CellRef cell) { return test(grid, cell); });
        return found;
    };
    std::vector<CellRef> goalSquares;
    // Columns outside and rows inside, since the comparison depends on order and the grid lists
    // its squares column by column.
    for (int i = 3; i <= 6; ++i) {
        for (int j = 4; j <= 6; ++j) {
            goalSquares.push_back({i, j});
        }
    }
    EXPECT_EQ(squaresWhere(1, [](const Grid& grid, CellRef cell) { return grid.isGoal(cell); }), goalSquares);
    EXPECT_EQ(squaresWhere(2, [](const Grid& grid, CellRef cell) { return grid.holdsFreeStar(cell); }),
              (std::vector<CellRef>{{1, 7}, {4, 3}, {7, 4}}));
    EXPECT_EQ(squaresWhere(3, [](const Grid& grid, CellRef cell) { return grid.isCovered(cell); }),
              (std::vector<CellRef>{{5, 5}}));
}

TEST(LevelTable, SaysWhatIsWrongWithARecord) {
    // Each entry damages level 1 in one way and names the message it must cause. The goal text
    // runs down the columns of the 8 by 8 board, so index 3 is column 1, row 4, and index 8 would
    // be column 2, row 1.
    const std::vector<std::pair<void (*)(LevelRecord&), std::string>> cases{
        {[](LevelRecord& r) { r.numSymbols = 7; }, "numSymbols is 7, not from 3 to 6"},
        {[](LevelRecord& r) { r.boardSize = 13; }, "boardSize is 13, not from 3 to 12"},
        {[](LevelRecord& r) { r.time = 0; }, "time is not above 0"},
        {[](LevelRecord& r) { r.bonusThreshold = 0; }, "bonusThreshold is not above 0"},
        {[](LevelRecord& r) { r.board.pop_back(); }, "board has 63 characters for 64 squares"},
        {[](LevelRecord& r) { r.goal[0] = 'x'; }, "goal holds a character other than 0 and 1"},
        {[](LevelRecord& r) { r.goal[3] = '1'; }, "the goal square (1, 4) is a wall"},
        {[](LevelRecord& r) { r.goal.assign(64, '0'); }, "goal marks no square"},
        {[](LevelRecord& r) { r.goal.clear(); }, "it has none of goal, catchStars and goalSymbols"},
        {[](LevelRecord& r) { r.catchStars = true; }, "it places 0 stars, not 3"},
        {[](LevelRecord& r) {
             // Level 1 plays with 4 kinds of piece, and the list needs an entry for each of them.
             r.goalSymbols = {5, 5};
         },
         "goalSymbols has 2 entries for 4 kinds"},
        {[](LevelRecord& r) { r.specials[0].j = 9; }, "the special at (1, 9) lies outside the board"},
        {[](LevelRecord& r) { r.specials[0].obj.sym = 5; }, "the special at (1, 8) has the unknown code 5"},
        {[](LevelRecord& r) { r.specials[0].obj.sym = 229; },
         "the special at (1, 8) has the unknown code 229"},
    };
    for (const auto& [spoil, fault] : cases) {
        // A fresh table for each case, so that one fault cannot hide the next.
        LevelTable table = LevelTable::standard();
        spoil(table.levels[0]);
        EXPECT_EQ(table.select(GameMode::Map, 1).failure().message, "level 1 is malformed: " + fault);
    }
}

TEST(LevelTable, RefusesAMissingLevelAndAnUnknownMode) {
    const LevelTable table = LevelTable::standard();
    EXPECT_EQ(table.select(GameMode::Classic, 9).failure().message,
              "there is no level 9: the levels are 1 to 8");
    EXPECT_FALSE(table.select(GameMode::Map, 0));
    // Level 9 does not exist, but this mode does not look its level up by that number.
    EXPECT_TRUE(table.select(GameMode::Snack, 9));
    EXPECT_EQ(*parseGameMode("zen"), GameMode::Zen);
    EXPECT_TRUE(parseGameMode("blitz").failure().message.starts_with("unknown game mode \"blitz\""));
}

TEST(LevelTable, StoredCodesAndMapSlicesKeepTheirNumbers) {
    // The pairs are checked in both directions, as stored levels depend on them. The distance is
    // not constant: 228 is 15 and 230 is 16, because 229 is not a known code. A formula with one
    // offset would therefore be wrong.
    for (const auto& [stored, code] :
         {std::pair{6, 6}, {225, 12}, {228, 15}, {230, 16}, {231, 17}, {233, 20}, {239, 26}}) {
        EXPECT_EQ(translate(stored), code);
        EXPECT_EQ(legacyCode(code), stored);
    }
    // Slices are laid out in steps of 124 by 112, so column 2, row 2 starts at (124, 112).
    EXPECT_EQ(mapSlice({2, 2}), (Rect{124, 112, 124, 112}));
    // Column 8 starts at 7 * 124 = 868 and row 3 at 2 * 112 = 224. This slice is larger than the
    // step, 133 by 120.
    EXPECT_EQ(mapSlice({8, 3}), (Rect{868, 224, 133, 120}));
}

} // namespace
} // namespace vorbela::board

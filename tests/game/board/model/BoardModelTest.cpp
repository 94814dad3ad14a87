/*
 * Runs whole moves through BoardModel on small boards written as text and compares the actions
 * that come back. gridFrom turns rows into a Grid, modelOf adds a dealer with a fixed seed,
 * resolveSwap or settle yields an ActionList, and stepsOf boils that down to one line of words.
 * Squares are given as column, then row, counted from 1, so 24 in a text is column 2, row 4. The
 * later tests go below the model, to hits, the wand, the shuffle and the Dealer.
 */
#include "game/board/model/BoardModel.h"

#include "game/board/BoardText.h"
#include "game/board/levels/LevelTable.h"
#include "game/board/model/Matching.h"

#include <gtest/gtest.h>

namespace vorbela::board {
namespace {

BoardModel modelOf(Grid grid, GoalMode goalMode = GoalMode::NoGoal) {
    return {std::move(grid), Dealer(4, 1), goalMode, CURRENT_RULES};
}

std::string stepsOf(const ActionList& actions) {
    // The names stand in the order of BoardAction's alternatives, because index() picks them. A
    // reordered variant would be mislabelled without a compile error, and an index past the last
    // name makes at() throw.
    constexpr std::array NAMES{"select",   "reset", "refuse", "swap", "eliminate",
                               "collapse", "stuck", "hint",   "help", "completed"};
    std::string text;
    for (const BoardAction& action : actions) {
        text += std::string(text.empty() ? "" : " ") + NAMES.at(action.index());
        if (const auto* step = std::get_if<EliminateMatches>(&action)) {
            text += "(" + textOf(step->groups) + ")";
        }
    }
    return text;
}

std::vector<CellContent> contentsOf(const Grid& grid) {
    std::vector<CellContent> contents;
    for (const CellRef cell : grid.cells()) {
        contents.push_back(grid.at(cell));
    }
    return contents;
}

// The ice on top keeps new pieces out, so nothing is left to chance.
const Rows CASCADE{"5f 6f 5f 6f", //
                   "2  3  4  3",  //
                   "1  1  3  1",  //
                   "1  2  2  4"};

TEST(BoardModel, RefusesASwapWithoutALineUnlessForced) {
    BoardModel model = modelOf(gridFrom(CASCADE));

    EXPECT_EQ(stepsOf(model.resolveSwap({{1, 2}, {2, 2}})), "select reset refuse");
    EXPECT_EQ(stepsOf(model.resolveSwap({{1, 2}, {1, 2}})), "select reset");
    EXPECT_EQ(contentsOf(model.grid()), contentsOf(gridFrom(CASCADE)));

    // By force, the 2 and the 3 in row 2 trade places though no line forms, so the elimination is
    // empty but the collapse and the hint still follow.
    EXPECT_EQ(stepsOf(model.resolveSwap({{1, 2}, {2, 2}}, true)),
              "select reset swap eliminate() collapse hint");
    EXPECT_EQ(model.grid().getSymbol({1, 2}), 3);
}

TEST(BoardModel, WorksOutCascadesAndEndsWithTheLastGoalSquare) {
    Grid grid = gridFrom({"5f 6f 5f 6f", //
                          "2  3  4  3",  //
                          "3  2  2  4",  //
                          "1  1  3  1"});
    grid.markGoal({1, 4});
    BoardModel model = modelOf(grid, GoalMode::GoalBoard);
    // Row 4 becomes 1 1 1 3. Its line takes the goal at {1, 4}, so the list ends with completed
    // and gives no hint.
    EXPECT_EQ(stepsOf(model.resolveSwap({{3, 4}, {4, 4}})),
              "select reset swap eliminate(24 14 34) collapse completed");

    // After the swap column 3 reads 2 1 1 1 below the ice. Once the 1s are gone, the 2 drops from
    // row 2 to row 5, beside the two 2s there, and makes the second line.
    model = modelOf(gridFrom({"5f 6f 5f 6f 5f", //
                              "3  4  2  4  3",  //
                              "4  3  1  3  4",  //
                              "3  4  1  4  3",  //
                              "2  2  3  1  4"}));
    EXPECT_TRUE(
        stepsOf(model.resolveSwap({{3, 5}, {4, 5}}))
            .starts_with("select reset swap eliminate(34 33 35) collapse eliminate(25 15 35) collapse "));
}

TEST(BoardModel, HitsASquareOnceForEachGroupThatHoldsIt) {
    Grid grid = gridFrom({"1L 1f 1F", //
                          "1l 2  3",  //
                          "1  3  2"});
    grid.markGoal({1, 1});
    grid.markGoal({1, 3});
    std::vector<MatchGroup> groups = findLines(grid);

    grid.applyHits(groups);

    // The number after > is the modifier that a hit leaves. {1, 1} stands in both groups, so its
    // lock falls to 1 with the first and to 0 with the second, while the piece stays.
    EXPECT_EQ(textOf(groups), "12>0 11>1 13 / 21>0 11>0 31>3");
    EXPECT_TRUE(grid.isGoal({1, 1})) << "a hit on a lock clears no goal";
    EXPECT_FALSE(grid.isGoal({1, 3}));
}

TEST(BoardModel, IsStuckOnlyWhenAShuffleIsNeededAndCanHelp) {
    // An unlocked + keeps a board from being stuck, a locked one does not. The boards that give
    // only reset are beyond a shuffle: covered pieces keep their places and no two free ones
    // touch, a wall leaves no run of three, or the whole board is just three squares.
    const std::vector<std::pair<Rows, std::string>> cases{
        {{"1 2 3 4", "3 4 1 2"}, "reset stuck"}, {{"1 2 3 4", "3 4 1 +l"}, "reset stuck"},
        {{"1 2 3 4", "3 4 1 +"}, "reset"},       {{"1 2l 3 4f", "3l 4 1l 2"}, "reset"},
        {{"1 2 # 4", "3 4 # 2"}, "reset"},       {{"1 2 3"}, "reset"},
    };
    for (const auto& [rows, steps] : cases) {
        EXPECT_EQ(stepsOf(modelOf(gridFrom(rows)).settle()), steps) << rows.back();
    }
}

TEST(BoardModel, TheWandAndTheShuffleChangeOnlyKinds) {
    const Rows rows{"1l 2 *  1", "+  1 3F 2", "#  4 1  c"};
    BoardModel model = modelOf(gridFrom(rows));

    // {2, 2} holds 1 and {2, 3} holds 4, so the four 1s turn into 4, the locked one included.
    EXPECT_EQ(model.applyMagicWand({{2, 2}, {2, 3}}).size(), 4U);
    EXPECT_EQ(contentsOf(model.grid()), contentsOf(gridFrom({"4l 2 * 4", "+ 4 3F 2", "# 4 4 c"})));

    // The 8 are the numbered pieces, covered ones among them.
    EXPECT_EQ(model.shuffleBoard().size(), 8U);
    for (const Grid before = gridFrom(rows); const CellRef cell : before.cells()) {
        const CellContent now = model.grid().at(cell);
        EXPECT_EQ(now.mod, before.getModifier(cell));
        EXPECT_TRUE(isPiece(before.getSymbol(cell)) ? isPiece(now.sym) : now == before.at(cell)) << cell;
    }
}

TEST(Dealer, AvoidsLinesAndStillDealsWhenEveryKindMakesOne) {
    // Pairs of 1, 2, 3 and 4 point at {3, 3} from its four sides. Among five kinds only 5 makes no
    // line there; among four the dealer has to accept one.
    Grid grid = gridFrom({". . 1 . .", ". . 1 . .", "2 2 . 3 3", ". . 4 . .", ". . 4 . ."});
    EXPECT_EQ(Dealer(5, 7).randomPiece(grid, {3, 3}), 5);
    EXPECT_TRUE(isPiece(Dealer(4, 7).randomPiece(grid, {3, 3})));
}

TEST(Dealer, DealsAClassicLevelTheSameWayAtAnyTime) {
    const auto dealt = [](GameMode mode, std::int64_t now) {
        const Level level = *LevelTable::standard().select(mode, 5);
        return BoardModel::deal(level, level.seed(now), CURRENT_RULES).grid();
    };
    EXPECT_EQ(contentsOf(dealt(GameMode::Classic, 1)), contentsOf(dealt(GameMode::Classic, 2)));
    EXPECT_NE(contentsOf(dealt(GameMode::Map, 1)), contentsOf(dealt(GameMode::Map, 2)));

    const Grid grid = dealt(GameMode::Map, 1);
    EXPECT_EQ(grid.getSymbol({2, 3}), POWERUPS_STAR);
    EXPECT_TRUE(isPiece(grid.getSymbol({2, 5})) && isFrozen(grid.getModifier({2, 5})));
    EXPECT_FALSE(grid.isPlayable({2, 8}));
}

} // namespace
} // namespace vorbela::board

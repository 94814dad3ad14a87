/*
 * Recounts the goal squares left in the grid at each update and lets a `GoalBar` turn them into a
 * percentage, so no tally is kept here.
 */
#pragma once

#include "game/board/goals/GoalBar.h"
#include "game/board/goals/GoalIndicator.h"
#include "game/board/view/BoardArt.h"

namespace vorbela::board {

/// A bar that empties as the goal squares are cleared.
class GoalBoardIndicator : public GoalIndicator {
public:
    GoalBoardIndicator(Runtime& runtime, const BoardKit& kit, const BoardArt& art, int total)
        : GoalIndicator(runtime),
          total_(total),
          bar_(add<GoalBar>(kit.sprites, art.look(), 1, art.goalSquare())) {}

    void updateIndicators(const Grid& grid, const Scoreboard& /*scoreboard*/,
                          std::optional<CellRef> /*caughtAt*/) override {
        bar_.setProgress(grid.countGoalCells(), total_);
    }

private:
    // Divides the count, so it must be above 0: with 8 squares at first and 2 left, the bar stands
    // at 25.
    int total_;
    GoalBar& bar_;
};

} // namespace vorbela::board

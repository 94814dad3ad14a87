#pragma once

#include "game/board/goals/GoalBar.h"
#include "game/board/goals/GoalIndicator.h"
#include "game/board/view/BoardArt.h"

namespace vorbela::board {

/// A bar and a count for each kind that the level asks for.
class GoalSymbolsIndicator : public GoalIndicator {
public:
    /// `targets` begins with kind 1.
    GoalSymbolsIndicator(Runtime& runtime, const BoardKit& kit, const BoardArt& art,
                         std::span<const int> targets);

    void updateIndicators(const Grid& grid, const Scoreboard& scoreboard,
                          std::optional<CellRef> caughtAt) override;

private:
    struct Row {
        Code kind;
        int target;
        GoalBar* bar;
        FXText* label;
    };

    void addRow(const BoardKit& kit, const BoardArt& art, Code kind, int target);

    std::vector<Row> rows_;
};

} // namespace vorbela::board

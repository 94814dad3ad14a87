#pragma once

#include "game/board/model/BoardAction.h"
#include "game/board/model/Dealer.h"
#include "game/board/model/Rules.h"

namespace vorbela::board {

/// The board in play. A move is worked out whole and at once, down to its last cascade, and comes back as the
/// actions that replay it.
class BoardModel {
public:
    BoardModel(Grid grid, Dealer dealer, GoalMode goalMode, const Rules& rules)
        : grid_(std::move(grid)), dealer_(dealer), goalMode_(goalMode), rules_(rules) {}

    /// Deals the level's first board.
    static BoardModel deal(const Level& level, std::uint64_t seed, const Rules& rules);

    const Grid& grid() const { return grid_; }

    /// Exchanges two free neighbours if that makes a line, or in any case when forced.
    ActionList resolveSwap(CellPair pair, bool force = false);
    ActionList firePowerup(Code powerup, CellRef cell);

    /// Turns everything that is like the first square into the second square's kind, and returns those
    /// squares. `settle` must follow.
    std::vector<CellRef> applyMagicWand(CellPair pair);
    /// Deals the pieces again, and returns their squares. `settle` must follow.
    std::vector<CellRef> shuffleBoard();
    /// Removes the lines that stand, beginning with those through `chosen`.
    ActionList settle(std::optional<CellPair> chosen = std::nullopt);

    /// The player can neither swap nor fire a bomb, and dealing again may change that.
    bool isStuck() const;

private:
    std::vector<MatchGroup> linesThrough(CellPair pair) const;
    std::vector<MatchGroup> findCascadeMatches() const;
    void eliminate(std::vector<MatchGroup> groups, ActionList& actions);
    void finishMove(ActionList& actions);

    Grid grid_;
    Dealer dealer_;
    GoalMode goalMode_;
    Rules rules_;
};

} // namespace vorbela::board

/*
 * Plays a move out on the grid at once and records it as a list of actions. resolveSwap,
 * firePowerup and settle each build such a list: eliminate hits the groups and lets the board
 * fall, and finishMove repeats that until nothing is left to remove, then may add a closing
 * action. applyMagicWand and shuffleBoard change the grid without removing anything, so lines can
 * stand until settle runs.
 */
#include "game/board/model/BoardModel.h"

#include "game/board/model/Effects.h"
#include "game/board/model/Gravity.h"
#include "game/board/model/Matching.h"

#include <algorithm>
#include <iterator>

namespace vorbela::board {
namespace {

template <class Test>
std::vector<CellRef> cellsHolding(const Grid& grid, Test test) {
    std::vector<CellRef> found;
    std::ranges::copy_if(grid.cells(), std::back_inserter(found),
                         [&](CellRef cell) { return test(grid.getSymbol(cell)); });
    return found;
}

} // namespace

BoardModel BoardModel::deal(const Level& level, std::uint64_t seed, const Rules& rules) {
    Dealer dealer(level.record.numSymbols, seed);
    Grid grid = dealer.loadBoard(level.record, level.goalMode);
    return {std::move(grid), dealer, level.goalMode, rules};
}

ActionList BoardModel::resolveSwap(CellPair pair, bool force) {
    ActionList actions;
    actions.pushRight(CellObjsSelected{pair});
    actions.pushRight(ResetCellObjsSelection{});
    if (pair.first == pair.second) {
        return actions;
    }
    // swapContents changes the grid, so it comes last and runs only once the swap is wanted. A
    // forced swap may make no line: eliminate then gets an empty list and still lets the board
    // fall.
    if ((force || swapMakesMatch(grid_, pair)) && grid_.swapContents(pair)) {
        actions.pushRight(SwapCellObjs{pair});
        eliminate(linesThrough(pair), actions);
        finishMove(actions);
    } else {
        actions.pushRight(SwapNoMatches{pair});
    }
    return actions;
}

ActionList BoardModel::firePowerup(Code powerup, CellRef cell) {
    ActionList actions;
    eliminate(computePowerupEliminations(grid_, powerup, cell, rules_), actions);
    finishMove(actions);
    return actions;
}

std::vector<CellRef> BoardModel::applyMagicWand(CellPair pair) {
    const Code from = grid_.getSymbol(pair.first);
    const Code to = grid_.getSymbol(pair.second);
    // The squares are listed before any is changed, and both codes are read first, since the loop
    // overwrites pair.first too.
    std::vector<CellRef> changed = cellsHolding(grid_, [from](Code code) { return code == from; });
    for (const CellRef cell : changed) {
        grid_.setSymbol(cell, to);
    }
    return changed;
}

std::vector<CellRef> BoardModel::shuffleBoard() {
    dealer_.redrawPieces(grid_);
    return cellsHolding(grid_, isPiece);
}

ActionList BoardModel::settle(std::optional<CellPair> chosen) {
    ActionList actions;
    actions.pushRight(ResetCellObjsSelection{});
    if (chosen) {
        eliminate(linesThrough(*chosen), actions);
    }
    finishMove(actions);
    return actions;
}

bool BoardModel::isStuck() const {
    const auto holdsFreeBomb = [this](CellRef cell) {
        return grid_.isFree(cell) && isBomb(grid_.getSymbol(cell));
    };
    // A free bomb still gives the player something to do, and without room for a move a new deal
    // could not help, so neither board counts as stuck.
    return !findPossibleMove(grid_) && std::ranges::none_of(grid_.cells(), holdsFreeBomb) &&
           hasRoomForAMove(grid_);
}

std::vector<MatchGroup> BoardModel::linesThrough(CellPair pair) const {
    std::vector<MatchGroup> groups;
    for (const CellRef cell : {pair.first, pair.second}) {
        if (MatchGroup match = findMatch(grid_, grid_.getSymbol(cell), cell); !match.empty()) {
            groups.push_back(std::move(match));
        }
    }
    return groups;
}

std::vector<MatchGroup> BoardModel::findCascadeMatches() const {
    std::vector<MatchGroup> groups = findLines(grid_);
    std::ranges::move(findCollectibles(grid_, rules_.collecting), std::back_inserter(groups));
    return groups;
}

void BoardModel::eliminate(std::vector<MatchGroup> groups, ActionList& actions) {
    // The hits come first because they empty the squares that collapseBoard fills, and because the
    // next line moves the groups away into the action.
    grid_.applyHits(groups);
    actions.pushRight(EliminateMatches{std::move(groups)});
    actions.pushRight(collapseBoard(grid_, dealer_));
}

void BoardModel::finishMove(ActionList& actions) {
    // Refilled squares may take any kind, so each collapse can make new lines and the search
    // starts afresh.
    for (auto groups = findCascadeMatches(); !groups.empty(); groups = findCascadeMatches()) {
        eliminate(std::move(groups), actions);
    }
    // At most one closing action is added, and a finished goal board goes before a hint. When a
    // free bomb is all that is left to play, there is none.
    if (goalMode_ == GoalMode::GoalBoard && grid_.countGoalCells() == 0) {
        actions.pushRight(LevelCompleted{});
    } else if (const auto move = findPossibleMove(grid_)) {
        actions.pushRight(ShowHint{*move});
    } else if (isStuck()) {
        actions.pushRight(BoardStuck{});
    }
}

} // namespace vorbela::board

#pragma once

#include "game/board/model/CellTable.h"
#include "game/board/model/MatchGroup.h"

#include <span>
#include <vector>

namespace vorbela::board {

/// The squares of a board: which are walls, which are goals, and what lies on the others.
class Grid {
public:
    /// Every square is playable and empty.
    explicit Grid(int size);

    int size() const { return size_; }
    /// Every square, walls too: column by column, each from the top.
    std::span<const CellRef> cells() const { return cells_; }
    bool contains(CellRef cell) const {
        return cell.i >= 1 && cell.i <= size_ && cell.j >= 1 && cell.j <= size_;
    }

    /// Any square may be asked about: outside the board there is only wall.
    CellContent at(CellRef cell) const { return contains(cell) ? contents_[cell] : CellContent{WALL}; }
    Code getSymbol(CellRef cell) const { return at(cell).sym; }
    Modifier getModifier(CellRef cell) const { return at(cell).mod; }

    bool isPlayable(CellRef cell) const { return getSymbol(cell) != WALL; }
    bool isOccupied(CellRef cell) const { return getSymbol(cell) > EMPTY; }
    bool isCovered(CellRef cell) const { return getModifier(cell) != Modifier::None; }
    /// Holds something that the player may move.
    bool isFree(CellRef cell) const { return isOccupied(cell) && !isCovered(cell); }
    bool holdsFreeStar(CellRef cell) const { return at(cell) == CellContent{POWERUPS_STAR}; }
    /// The single mouth may take it.
    bool isEdible(CellRef cell) const;

    bool isGoal(CellRef cell) const { return goals_[cell]; }
    int countGoalCells() const;

    void put(CellRef cell, CellContent content) { contents_[cell] = content; }
    void setSymbol(CellRef cell, Code code) { contents_[cell].sym = code; }
    void markGoal(CellRef cell) { goals_[cell] = true; }

    /// False, with nothing changed, unless both squares hold something.
    bool swapContents(CellPair pair);
    /// Removes each square's content, or weakens its modifier and records what is left of that in the group.
    void applyHits(std::span<MatchGroup> groups);

private:
    int size_;
    std::vector<CellRef> cells_;
    CellTable<CellContent> contents_;
    CellTable<bool> goals_;
};

} // namespace vorbela::board

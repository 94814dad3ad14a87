#pragma once

#include "game/board/model/BoardAction.h"
#include "game/board/model/Grid.h"
#include "game/board/view/CellObject.h"
#include "game/board/view/Hint.h"

namespace vorbela::board {

/// The squares and what lies on them. It lags behind the model, and catches up one animation at a time;
/// an animation that must be waited for returns how long it takes.
class BoardView : public Group {
public:
    /// The squares appear and the contents drop in.
    BoardView(Runtime& runtime, const BoardArt& art, const Grid& grid);

    Hint& hint() const { return hint_; }
    /// Null for a wall or an empty square.
    CellObject* objectAt(CellRef cell) const { return pieceObjects_[cell]; }
    bool showsGoal(CellRef cell) const { return showsGoal_[cell]; }

    /// Takes the place of the selection before.
    void showSelection(CellRef cell);
    void clearSelection();

    Duration showSwapCellObjsAnimation(CellPair pair);
    Duration showSwapNoMatchesAnimation(CellPair pair);
    Duration showBoardCollapseAnimation(const BoardCollapse& collapse);
    /// These squares, given column by column, turn into what the model now holds on them.
    Duration showNewKinds(std::span<const CellRef> cells);
    /// The board falls apart. Nothing is removed.
    void showBoardExitAnimation();

    /// Frees the square. Its object stays on show until it is recycled.
    void vacate(CellRef cell) { pieceObjects_[cell] = nullptr; }
    void recycle(CellObject& object);
    /// A goal square turns over into a plain one.
    void clearGoal(CellRef cell, Duration delay, Duration time);

private:
    void drawSquare(CellRef cell);
    void dropIn(CellRef cell);
    CellObject& newObject(CellContent content, CellRef start);
    Duration fall(CellObject& object, int fromRow, CellRef to, int placeInColumn);
    int topRowOf(int column) const;
    /// Grows from the bottom row upwards and from left to right, so that the board moves as a wave.
    Duration waveDelay(CellRef cell, Duration step) const { return (grid_.size() - cell.j) * cell.i * step; }

    const BoardArt& art_;
    const Grid& grid_;
    Node& poolLayer_;
    Node& cellLayer_;
    Node& pieceLayer_;
    Hint& hint_;
    CellTable<Image*> cellSprites_;
    CellTable<bool> showsGoal_;
    CellTable<CellObject*> pieceObjects_;
    std::vector<CellObject*> piecePool_;
    CellObject* selected_ = nullptr;
};

} // namespace vorbela::board

/*
 * Keeps a table of the object on each square and turns changes of the grid into animations. The
 * table is updated when an animation starts, not when it ends, so the next step can already look
 * objects up at their new places. Objects come from a pool through newObject; on their way out
 * they are first vacated from the table and later recycled. The caller waits for the returned
 * durations before it starts a step that would move the same objects.
 */
#include "game/board/view/BoardView.h"

#include "game/board/view/BoardGeometry.h"

#include <algorithm>
#include <ranges>

namespace vorbela::board {
namespace {

constexpr auto SWAP_TIME = 300ms;
constexpr auto FALL_TIME_PER_CELL = 200ms;
constexpr auto FALL_DELAY = 50ms;
constexpr auto NEW_KIND_DELAY = 30ms;
constexpr auto NEW_KINDS_TIME = 700ms;

void slide(Node& object, CellRef to, Duration delay = {}) {
    object.animateTo({.x = centerOf(to).x, .y = centerOf(to).y}, {.time = SWAP_TIME, .delay = delay});
}

} // namespace

BoardView::BoardView(Runtime& runtime, const BoardArt& art, const Grid& grid)
    : Group(runtime),
      art_(art),
      grid_(grid),
      poolLayer_(add<Group>()),
      cellLayer_(add<Group>()),
      pieceLayer_(add<Group>()),
      hint_(add<Hint>(art)) {
    // Hides the parked objects without touching their own visibility.
    poolLayer_.visible = false;
    for (const CellRef cell : grid.cells()) {
        drawSquare(cell);
        if (grid.isOccupied(cell)) {
            dropIn(cell);
        }
    }
}

void BoardView::showSelection(CellRef cell) {
    clearSelection();
    // The square must hold an object, as the pointer is used unchecked.
    selected_ = pieceObjects_[cell];
    selected_->toFront();
    selected_->setSelected(true);
}

void BoardView::clearSelection() {
    if (selected_) {
        // The pointer is cleared along with the selection, so a second call does nothing.
        std::exchange(selected_, nullptr)->setSelected(false);
    }
}

Duration BoardView::showSwapCellObjsAnimation(CellPair pair) {
    slide(*pieceObjects_[pair.first], pair.second);
    slide(*pieceObjects_[pair.second], pair.first);
    // Without this, objectAt would go on giving the objects by their old squares.
    std::swap(pieceObjects_[pair.first], pieceObjects_[pair.second]);
    return SWAP_TIME;
}

Duration BoardView::showSwapNoMatchesAnimation(CellPair pair) {
    for (const auto& [home, other] : {pair, CellPair{pair.second, pair.first}}) {
        slide(*pieceObjects_[home], other);
        // Waits until the way out is over. The table stays as it is, since both objects end up
        // where they began.
        slide(*pieceObjects_[home], home, SWAP_TIME);
    }
    return 2 * SWAP_TIME;
}

Duration BoardView::showBoardCollapseAnimation(const BoardCollapse& collapse) {
    Duration longest{};
    // Columns count from 1, so index 0 stays unused.
    std::array<int, MAX_BOARD_SIZE + 1> falling{};
    for (const auto& [column, fromRow, toRow] : collapse.falls) {
        // The square is emptied before fall() fills the target. The falls of a column must
        // therefore come lowest first: with 2 to 3 ahead of 3 to 4, the first would overwrite the
        // object that the second is to move.
        CellObject& object = *std::exchange(pieceObjects_[{column, fromRow}], nullptr);
        longest = std::max(longest, fall(object, fromRow, {column, toRow}, falling[column]++));
    }
    // The new pieces wait in a stack above their column, the one with the farthest to go at its bottom.
    std::array<int, MAX_BOARD_SIZE + 1> stacked{};
    for (const auto& [cell, symbol] : collapse.newPieces | std::views::reverse) {
        const CellRef start{cell.i, topRowOf(cell.i) - ++stacked[cell.i]};
        // The count goes on from the pieces that fell above, so new ones start after them. In an
        // otherwise still column whose top row is 1, new pieces for rows 2 and 1 start at rows 0
        // and -1. Both fall two rows in 400 ms, the second 50 ms later, which makes 450 ms in all.
        longest = std::max(longest, fall(newObject({symbol}, start), start.j, cell, falling[cell.i]++));
    }
    return longest;
}

Duration BoardView::showNewKinds(std::span<const CellRef> cells) {
    std::array<int, MAX_BOARD_SIZE + 1> changed{};
    for (const CellRef cell : cells) {
        // The change runs down the list of a column and from left to right: the third cell given
        // for column 2 waits (2 + 2) * 30 = 120 ms.
        pieceObjects_[cell]->morphInto(grid_.getSymbol(cell), (cell.i + changed[cell.i]++) * NEW_KIND_DELAY);
    }
    return NEW_KINDS_TIME;
}

void BoardView::showBoardExitAnimation() {
    hint_.hide();
    // Four rows below the last one. With eight rows that is (12 - 0.5) * 39 = 448.5.
    const float below = centerOf({1, grid_.size() + 4}).y;
    for (const CellRef cell : grid_.cells()) {
        const Duration delay = waveDelay(cell, 10ms);
        cellSprites_[cell]->animateTo({.scale = 0.1F, .alpha = 0}, {.time = 150ms, .delay = delay});
        if (CellObject* object = pieceObjects_[cell]) {
            object->animateTo({.y = below, .alpha = 0},
                              {.time = 250ms, .delay = delay, .easing = easing::inQuad});
        }
    }
}

// Does not clear the object's square, so vacate() must have done that before. An object recycled
// twice would sit in the pool twice and be handed out for two squares.
void BoardView::recycle(CellObject& object) {
    object.moveTo(poolLayer_);
    piecePool_.push_back(&object);
}

void BoardView::clearGoal(CellRef cell, Duration delay, Duration time) {
    // The flag falls at once, before the square turns, so a second hit on the same goal does not
    // start the animation again.
    if (!std::exchange(showsGoal_[cell], false)) {
        return;
    }
    const auto turnPlain = [this, cell] {
        cellSprites_[cell]->picture = art_.square(cell);
        // The square has shrunk to a thin line by now, and this gives it back its full width.
        cellSprites_[cell]->setScale(art_.look().cellScale);
    };
    cellSprites_[cell]->animateTo(
        {.xScale = 0.01F},
        {.time = time, .delay = delay, .easing = easing::outQuad, .onComplete = turnPlain});
}

void BoardView::drawSquare(CellRef cell) {
    showsGoal_[cell] = grid_.isGoal(cell);
    const Picture plain = grid_.isPlayable(cell) ? art_.square(cell) : art_.wall();
    // The goal picture wins over the plain one, which clearGoal brings back later.
    Image& square = cellLayer_.addAt<Image>(centerOf(cell), showsGoal_[cell] ? art_.goalSquare() : plain);
    square.setScale(art_.look().cellScale);
    animateFrom(square, {.scale = 0.1F, .alpha = 0},
                {.time = 300ms, .delay = waveDelay(cell, 10ms), .easing = easing::outQuad});
    cellSprites_[cell] = &square;
}

void BoardView::dropIn(CellRef cell) {
    // The object already has its final column, so only y is animated.
    CellObject& object = newObject(grid_.at(cell), {cell.i, 0});
    // A tall window shows the row above the board, where they wait on top of each other.
    object.visible = false;
    object.animateTo({.y = centerOf(cell).y}, {.time = 300ms,
                                               .delay = 350ms + waveDelay(cell, 30ms),
                                               .easing = easing::outBounce,
                                               .onStart = [&object] { object.visible = true; }});
    pieceObjects_[cell] = &object;
}

CellObject& BoardView::newObject(CellContent content, CellRef start) {
    // The pool grows only when it is empty; otherwise the object recycled last is used again.
    if (piecePool_.empty()) {
        piecePool_.push_back(&poolLayer_.add<CellObject>(art_));
    }
    CellObject& object = *piecePool_.back();
    piecePool_.pop_back();
    object.moveTo(pieceLayer_);
    // Comes before the position is set, because a transition left over from the object's last use
    // could still move it.
    object.reset(content);
    object.position = centerOf(start);
    return object;
}

// Fills the target square but leaves the old one to the caller. The second piece of a column to
// fall, going from row 2 to row 5, takes 50 + 600 = 650 ms.
Duration BoardView::fall(CellObject& object, int fromRow, CellRef to, int placeInColumn) {
    const Duration delay = placeInColumn * FALL_DELAY;
    const Duration time = (to.j - fromRow) * FALL_TIME_PER_CELL;
    object.animateTo({.y = centerOf(to).y}, {.time = time, .delay = delay, .easing = easing::outBounce});
    pieceObjects_[to] = &object;
    return delay + time;
}

// The first playable row from the top, above which new pieces wait. Under walls in rows 1 and 2 it
// is 3. A column without a playable row gives the last row.
int BoardView::topRowOf(int column) const {
    int row = 1;
    while (row < grid_.size() && !grid_.isPlayable({column, row})) {
        ++row;
    }
    return row;
}

} // namespace vorbela::board

#pragma once

#include "game/board/model/Cell.h"
#include "platform/core/Geometry.h"

namespace vorbela::board {

/// The side of a square, in points.
inline constexpr float CELL_SIZE = 39;
/// The board's top-left corner on the screen.
inline constexpr Vec2 BOARD_ORIGIN{145, 4};

/// The middle of the column left of the board, which moves out a little in a wider window.
constexpr float sideColumnX(const Rect& visible) {
    return 72 + visible.x / 3;
}

/// From the board's top-left corner.
constexpr Vec2 centerOf(CellRef cell) {
    return Vec2{static_cast<float>(cell.i) - 0.5F, static_cast<float>(cell.j) - 0.5F} * CELL_SIZE;
}

/// The square under a point of the screen. It may lie outside the board.
inline CellRef cellAt(Vec2 screenPoint) {
    const Vec2 squares = (screenPoint - BOARD_ORIGIN) / CELL_SIZE;
    return {static_cast<int>(std::ceil(squares.x)), static_cast<int>(std::ceil(squares.y))};
}

} // namespace vorbela::board

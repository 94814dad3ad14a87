#pragma once

#include "game/board/model/Cell.h"
#include "platform/core/Geometry.h"

namespace vorbela::board {

/// A piece of the level map's picture, in points.
using MapSlice = Rect;

inline constexpr Vec2 MAP_SIZE{1001, 344};
inline constexpr int MAP_COLUMNS = 8;
inline constexpr int MAP_ROWS = 3;

/// The last column and the last row take what the others leave.
constexpr MapSlice mapSlice(CellRef slice) {
    constexpr Vec2 SIZE{124, 112};
    const Vec2 corner = SIZE * Vec2{static_cast<float>(slice.i - 1), static_cast<float>(slice.j - 1)};
    const Vec2 rest = MAP_SIZE - corner;
    return Rect::at(corner,
                    {slice.i == MAP_COLUMNS ? rest.x : SIZE.x, slice.j == MAP_ROWS ? rest.y : SIZE.y});
}

/// The slices that show before any level is won.
inline constexpr std::array<CellRef, 5> INITIAL_SLICES{{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}};

} // namespace vorbela::board

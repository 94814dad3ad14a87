#pragma once

#include "game/board/model/PowerupDefinitions.h"

#include <array>
#include <cstdlib>

namespace vorbela::board {

/// A square, or a step between squares: column `i` from the left and row `j` from the top, both from 1.
struct CellRef {
    int i = 0;
    int j = 0;

    constexpr CellRef operator+(CellRef step) const { return {i + step.i, j + step.j}; }
    constexpr CellRef operator*(int times) const { return {i * times, j * times}; }
    constexpr bool operator==(const CellRef&) const = default;
};

inline constexpr CellRef LEFT{-1, 0};
inline constexpr CellRef RIGHT{1, 0};
inline constexpr CellRef UP{0, -1};
inline constexpr CellRef DOWN{0, 1};
inline constexpr std::array DIRECTIONS{LEFT, RIGHT, UP, DOWN};

/// In steps along rows and columns.
inline int distance(CellRef a, CellRef b) {
    return std::abs(a.i - b.i) + std::abs(a.j - b.j);
}

struct CellPair {
    CellRef first;
    CellRef second;

    constexpr bool operator==(const CellPair&) const = default;
};

/// What covers a content. It takes the hits in the content's place, and keeps the player from moving it.
enum class Modifier { None, LockedSingle, LockedDouble, FrozenSingle, FrozenDouble };

/// Ice holds its content where it is, and lets nothing fall past.
constexpr bool isFrozen(Modifier modifier) {
    return modifier >= Modifier::FrozenSingle;
}

constexpr Modifier afterHit(Modifier modifier) {
    switch (modifier) {
    case Modifier::LockedDouble: return Modifier::LockedSingle;
    case Modifier::FrozenDouble: return Modifier::FrozenSingle;
    default: return Modifier::None;
    }
}

struct CellContent {
    Code sym = EMPTY;
    Modifier mod = Modifier::None;

    constexpr bool operator==(const CellContent&) const = default;
};

} // namespace vorbela::board

/*
 * Stores one value per square in a fixed array, column after column, with a stride of 12 whatever
 * the size of the board in play.
 */
#pragma once

#include "game/board/model/Cell.h"

#include <array>

namespace vorbela::board {

inline constexpr int MAX_BOARD_SIZE = 12;

/// One value for each square of the largest board.
template <class T>
class CellTable {
public:
    T& operator[](CellRef cell) { return values_[index(cell)]; }
    const T& operator[](CellRef cell) const { return values_[index(cell)]; }

private:
    // Both coordinates must lie from 1 to 12. {2, 3} gives 1 * 12 + 2 = 14.
    static std::size_t index(CellRef cell) {
        return static_cast<std::size_t>(cell.i - 1) * MAX_BOARD_SIZE + static_cast<std::size_t>(cell.j - 1);
    }

    std::array<T, std::size_t{MAX_BOARD_SIZE} * MAX_BOARD_SIZE> values_{};
};

} // namespace vorbela::board

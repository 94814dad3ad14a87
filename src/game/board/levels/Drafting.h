#pragma once

#include "game/board/model/LevelRecord.h"

#include <initializer_list>

/// What levels are written with.
namespace vorbela::board::drafting {

inline constexpr int COLUMN_BOMB = legacyCode(POWERUPS_COLBOMB);
inline constexpr int ROW_BOMB = legacyCode(POWERUPS_ROWBOMB);
inline constexpr int STAR_BOMB = legacyCode(POWERUPS_STARBOMB);
inline constexpr int SQUARE_BOMB = legacyCode(POWERUPS_SQUAREBOMB);
inline constexpr int STAR = legacyCode(POWERUPS_STAR);
inline constexpr int COOKIE = legacyCode(POWERUPS_COOKIE);

inline constexpr CellContent LOCK{.mod = Modifier::LockedSingle};
inline constexpr CellContent DOUBLE_LOCK{.mod = Modifier::LockedDouble};
inline constexpr CellContent ICE{.mod = Modifier::FrozenSingle};
inline constexpr CellContent THICK_ICE{.mod = Modifier::FrozenDouble};

inline constexpr const char* FULL_BOARD = "1111111111111111111111111111111111111111111111111111111111111111";

/// Fills in a record's `board` and `goal` from a picture, row by row: "." is a square, "o" a goal square and
/// a blank a wall.
inline LevelRecord drawn(std::initializer_list<std::string_view> rows, LevelRecord record) {
    for (std::size_t column = 0; column < rows.size(); ++column) {
        for (const std::string_view row : rows) {
            record.board += row[column] == ' ' ? '0' : '1';
            record.goal += row[column] == 'o' ? '1' : '0';
        }
    }
    if (record.goal.find('1') == std::string::npos) {
        record.goal.clear();
    }
    return record;
}

} // namespace vorbela::board::drafting

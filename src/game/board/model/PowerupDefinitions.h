#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vorbela::board {

/// What lies on a square or on the shelf. Pieces are 1 to 6.
using Code = int;

/// A wall, or a place outside the board.
inline constexpr Code WALL = -1;
inline constexpr Code EMPTY = 0;

inline constexpr Code CELL_BASE = 7;
inline constexpr Code POWERUPS_BASE = 11;
inline constexpr Code MOD_BASE = 23;
inline constexpr Code POWERUPS_INBOARD_BASE = POWERUPS_BASE;
inline constexpr Code POWERUPS_SPECIALS_BASE = POWERUPS_BASE + 5;
inline constexpr Code POWERUPS_SHELF_BASE = POWERUPS_BASE + 8;

inline constexpr int POWERUPS_INBOARD = 4;
inline constexpr int POWERUPS_SPECIALS = 2;
inline constexpr int POWERUPS_SHELF = 7;
inline constexpr int POWERUPS_TYPES = 12;

inline constexpr Code POWERUPS_COLBOMB = POWERUPS_INBOARD_BASE + 1;
inline constexpr Code POWERUPS_ROWBOMB = POWERUPS_INBOARD_BASE + 2;
inline constexpr Code POWERUPS_STARBOMB = POWERUPS_INBOARD_BASE + 3;
inline constexpr Code POWERUPS_SQUAREBOMB = POWERUPS_INBOARD_BASE + 4;

inline constexpr Code POWERUPS_STAR = POWERUPS_SPECIALS_BASE;
inline constexpr Code POWERUPS_COOKIE = POWERUPS_SPECIALS_BASE + 1;

inline constexpr Code POWERUPS_SINGLEMOUTH = POWERUPS_SHELF_BASE + 1;
inline constexpr Code POWERUPS_SINGLEBOMB = POWERUPS_SHELF_BASE + 2;
inline constexpr Code POWERUPS_FREESWAP = POWERUPS_SHELF_BASE + 3;
inline constexpr Code POWERUPS_FREETIME = POWERUPS_SHELF_BASE + 4;
inline constexpr Code POWERUPS_MAGICWAND = POWERUPS_SHELF_BASE + 5;
inline constexpr Code POWERUPS_DESTROYCOLOR = POWERUPS_SHELF_BASE + 6;
inline constexpr Code POWERUPS_SHUFFLEBOARD = POWERUPS_SHELF_BASE + 7;

constexpr bool isPiece(Code code) {
    return code > EMPTY && code < CELL_BASE;
}

constexpr bool isBomb(Code code) {
    return code > POWERUPS_INBOARD_BASE && code <= POWERUPS_INBOARD_BASE + POWERUPS_INBOARD;
}

constexpr bool isShelfPowerup(Code code) {
    return code > POWERUPS_SHELF_BASE && code <= POWERUPS_SHELF_BASE + POWERUPS_SHELF;
}

/// Leaves the board by reaching its bottom.
constexpr bool isCollectible(Code code) {
    return code == POWERUPS_STAR || code == POWERUPS_COOKIE || isShelfPowerup(code);
}

/// From the numbering in which level records store their specials to a board code.
constexpr Code translate(int stored) {
    if (stored < 176) {
        return stored;
    }
    return stored - (stored >= 229 && stored <= 231 ? 214 : 213);
}

/// The other way: the number under which a level record stores this code.
constexpr int legacyCode(Code code) {
    if (code <= POWERUPS_BASE) {
        return code;
    }
    return code + (code == POWERUPS_STAR || code == POWERUPS_COOKIE ? 214 : 213);
}

/// The name that a piece's own picture goes by.
inline std::string frameName(Code piece) {
    return "sym" + std::to_string(piece) + "_normal";
}

/// The key, in the string table, of a shelf power-up's help.
inline std::string helpKey(Code powerup) {
    return "HELP_POWERUP_" + std::to_string(powerup - POWERUPS_SHELF_BASE);
}

/// A pack of power-ups that can be bought for one level.
struct PowerupOffer {
    Code code;
    /// A frame of the "game" sheet.
    std::string_view image;
    /// In coins, for the whole pack.
    int price;
    int quantity;
    std::string_view helpCode;
};

inline constexpr std::array<PowerupOffer, 4> POWERUPS_ONSALE{{
    {POWERUPS_SINGLEMOUTH, "powerup_1", 15, 3, "HELP_POWERUP_1"},
    {POWERUPS_FREESWAP, "powerup_2", 30, 3, "HELP_POWERUP_3"},
    {POWERUPS_FREETIME, "powerup_3", 50, 1, "HELP_POWERUP_4"},
    {POWERUPS_MAGICWAND, "powerup_4", 100, 1, "HELP_POWERUP_5"},
}};

/// Offers are passed around by their row, counted from 1.
constexpr const PowerupOffer& offerInRow(int row) {
    return POWERUPS_ONSALE[static_cast<std::size_t>(row - 1)];
}

} // namespace vorbela::board

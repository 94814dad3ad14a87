/*
 * Supplies level records beyond the standard table, each built on demand and returned by value.
 * `spareLevels` mixes a drawn level, a changed copy of a standard one and one written out in full;
 * `levelSamples` varies a single base record.
 */
#include "game/board/levels/LevelDrafts.h"

#include "game/board/levels/Drafting.h"
#include "game/board/levels/LevelTable.h"

namespace vorbela::board {

using namespace drafting;

std::vector<LevelRecord> spareLevels() {
    const LevelRecord sprint = drawn({"        ", //
                                      "  ....  ", //
                                      " ...... ", //
                                      " ..oo.. ", //
                                      " ..oo.. ", //
                                      " ...... ", //
                                      "  ....  ", //
                                      "        "},
                                     {.time = 50, .bonusThreshold = 100});
    // Index 1 is the table's second entry. This is a copy, so the new board does not reach the
    // table.
    LevelRecord stars = LevelTable::standard().levels[1];
    stars.board = FULL_BOARD;
    // The targets start with kind 1, so this asks for 12 of kind 2 and 11 each of kinds 4 and 5,
    // all within `numSymbols`.
    const LevelRecord harvest{
        .numSymbols = 5,
        .time = 210,
        .bonusThreshold = 80,
        .board = FULL_BOARD,
        .goalSymbols = {0, 12, 0, 11, 11},
        .specials = {{3, 4, {2, Modifier::LockedSingle}},
                     {6, 4, {4, Modifier::LockedSingle}},
                     {4, 6, DOUBLE_LOCK}},
    };
    return {sprint, stars, harvest};
}

std::vector<LevelSample> levelSamples() {
    const LevelRecord plain{
        .time = 120,
        .bonusThreshold = 100,
        .board = FULL_BOARD,
        .specials = {{2, 1, {STAR}}, {5, 1, {STAR}}, {7, 1, {STAR}}, {1, 8, {1}}, {3, 8, {1}}, {2, 7, {1}}},
    };
    LevelRecord squares = plain;
    // Runs column by column, as `drawn` writes it. The two pairs start eight characters apart, so
    // they lie side by side as a two-by-two block.
    squares.goal = "0000000000000000000000000001100000011000000000000000000000000000";
    LevelRecord harvest = plain;
    harvest.goalSymbols = {10, 0, 10, 10};
    return {{squares}, {plain, {{2, 3}, {3, 1}}}, {harvest}};
}

} // namespace vorbela::board

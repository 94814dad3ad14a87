/*
 * Turns a raw level record into a playable `Level`, or into a message that names the first fault
 * found. `Level::from` fills in the zen threshold, picks the goal mode and then runs three checks
 * in a fixed order, the later ones relying on what the earlier ones have established. A check
 * returns an empty `Fault` when it finds nothing wrong, so a caller can test the result and pass
 * it on in one step.
 */
#include "game/board/model/LevelRecord.h"

#include "game/board/model/Grid.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorbela::board {
namespace {

// With fewer kinds a cascade may never end.
constexpr int MIN_SYMBOLS = 3;

/// What is wrong, if anything.
using Fault = std::optional<std::string>;

Fault checkRange(std::string_view field, int value, int low, int high) {
    if (value < low || value > high) {
        return fmt::format("{} is {}, not from {} to {}", field, value, low, high);
    }
    return std::nullopt;
}

Fault checkMask(std::string_view field, const std::string& mask, int boardSize) {
    if (std::ssize(mask) != std::ptrdiff_t{boardSize} * boardSize) {
        return fmt::format("{} has {} characters for {} squares", field, mask.size(), boardSize * boardSize);
    }
    if (mask.find_first_not_of("01") != std::string::npos) {
        return fmt::format("{} holds a character other than 0 and 1", field);
    }
    return std::nullopt;
}

Fault checkMeasures(const Level& level) {
    const LevelRecord& record = level.record;
    if (Fault fault = checkRange("numSymbols", record.numSymbols, MIN_SYMBOLS, CELL_BASE - 1)) {
        return fault;
    }
    // The size is settled before `checkMask` compares a mask's length with its square: a board of
    // 8 needs 64 characters.
    if (Fault fault = checkRange("boardSize", record.boardSize, LINE_LENGTH, MAX_BOARD_SIZE)) {
        return fault;
    }
    if (record.time <= 0) {
        return "time is not above 0";
    }
    if (record.bonusThreshold <= 0) {
        // In Zen the threshold is derived, so the message names the field that the record holds: a
        // `startThreshold` of 1 gives 1 * 1 / 2 = 0 at stage 1.
        return level.gameMode == GameMode::Zen ? "startThreshold is below 2"
                                               : "bonusThreshold is not above 0";
    }
    return checkMask("board", record.board, record.boardSize);
}

/// No code, a kind in play, or a bomb or collectible in either numbering.
bool mayBePlaced(int stored, int numSymbols) {
    if (stored >= EMPTY && stored <= numSymbols) {
        return true;
    }
    const Code code = translate(stored);
    // The way back must lead to the same number, since `translate` is not one to one: 228 and 229
    // both become 15, but `legacyCode(15)` is 228, so 229 is refused.
    return (isBomb(code) || isCollectible(code)) && (stored == code || stored == legacyCode(code));
}

Fault checkSpecials(const Level& level) {
    const Grid squares(level.record.boardSize);
    for (const auto& [i, j, obj] : level.record.specials) {
        if (!squares.contains({i, j})) {
            return fmt::format("the special at ({}, {}) lies outside the board", i, j);
        }
        if (!mayBePlaced(obj.sym, level.record.numSymbols)) {
            return fmt::format("the special at ({}, {}) has the unknown code {}", i, j, obj.sym);
        }
        if (obj.mod < Modifier::None || obj.mod > Modifier::FrozenDouble) {
            return fmt::format("the special at ({}, {}) has an unknown modifier", i, j);
        }
    }
    return std::nullopt;
}

Fault checkGoalSquares(const LevelRecord& record) {
    if (record.goal.empty()) {
        return "it has none of goal, catchStars and goalSymbols";
    }
    if (Fault fault = checkMask("goal", record.goal, record.boardSize)) {
        return fault;
    }
    for (const Grid squares(record.boardSize); const CellRef cell : squares.cells()) {
        // Both lookups index their masks directly, which relies on the two length checks having
        // passed.
        if (record.isGoal(cell) && !record.isPlayable(cell)) {
            return fmt::format("the goal square ({}, {}) is a wall", cell.i, cell.j);
        }
    }
    return record.goal.find('1') == std::string::npos ? Fault("goal marks no square") : std::nullopt;
}

Fault checkGoalSymbols(const LevelRecord& record) {
    if (std::ssize(record.goalSymbols) != record.numSymbols) {
        return fmt::format("goalSymbols has {} entries for {} kinds", record.goalSymbols.size(),
                           record.numSymbols);
    }
    // `std::ranges::max` needs at least one entry. The size check above, with the minimum of three
    // kinds, guarantees it.
    return std::ranges::max(record.goalSymbols) > 0 ? std::nullopt : Fault("goalSymbols asks for no piece");
}

Fault checkStars(const LevelRecord& record) {
    Grid placed(record.boardSize);
    for (const auto& [i, j, obj] : record.specials) {
        // A later special on the same square replaces an earlier one, so two stars there count
        // once. The modifier is left out, so a covered star counts too.
        placed.put({i, j}, {translate(obj.sym)});
    }
    const auto stars = std::ranges::count_if(
        placed.cells(), [&](CellRef cell) { return record.isPlayable(cell) && placed.holdsFreeStar(cell); });
    if (stars != STARS_TO_CATCH) {
        return fmt::format("it places {} stars, not {}", stars, STARS_TO_CATCH);
    }
    return std::nullopt;
}

Fault checkGoal(const Level& level) {
    switch (level.goalMode) {
    case GoalMode::GoalBoard: return checkGoalSquares(level.record);
    case GoalMode::GoalSymbols: return checkGoalSymbols(level.record);
    case GoalMode::GoalItems: return checkStars(level.record);
    case GoalMode::NoGoal: break;
    }
    return std::nullopt;
}

GoalMode goalModeOf(const LevelRecord& record, GameMode mode) {
    // Symbol goals come first in every mode, even in one without numbered levels.
    if (!record.goalSymbols.empty()) {
        return GoalMode::GoalSymbols;
    }
    if (!playsNumberedLevels(mode)) {
        return GoalMode::NoGoal;
    }
    return record.catchStars ? GoalMode::GoalItems : GoalMode::GoalBoard;
}

} // namespace

Result<Level> Level::from(LevelRecord record, GameMode mode, int number, int zenStage) {
    if (mode == GameMode::Zen) {
        // Each stage adds half of `startThreshold`: 100 gives 50, 100 and 150 at stages 1 to 3.
        record.bonusThreshold = record.startThreshold * zenStage / 2;
    }
    const GoalMode goalMode = goalModeOf(record, mode);
    Level level{std::move(record), mode, goalMode, number, zenStage};
    // The order matters: `checkMeasures` bounds the size from which the others build a `Grid`, and
    // `checkSpecials` stops squares outside the board from reaching `checkStars`, which puts them
    // without looking.
    for (const auto check : {checkMeasures, checkSpecials, checkGoal}) {
        if (Fault fault = check(level)) {
            return Failure{fmt::format("level {} is malformed: {}", number, *fault)};
        }
    }
    return level;
}

} // namespace vorbela::board

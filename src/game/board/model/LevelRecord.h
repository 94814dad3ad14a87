#pragma once

#include "game/board/model/GameMode.h"
#include "game/board/model/HelpRecord.h"

#include <cstdint>
#include <vector>

namespace vorbela::board {

inline constexpr int STARS_TO_CATCH = 3;

/// A content that a level places before the rest is dealt.
struct SpecialPlacement {
    int i;
    int j;
    /// Its `sym` is in the stored numbering, which `translate` converts. Without one a piece is dealt there.
    CellContent obj;
};

/// One level, as its designer wrote it.
struct LevelRecord {
    int numSymbols = 4;
    int boardSize = 8;
    /// In seconds.
    int time = 0;
    /// Where the combo meter is full.
    int bonusThreshold = 0;
    /// One character for each square, column by column: "1" is playable and "0" a wall.
    std::string board;
    /// In the same form: "1" is a goal square. Empty in a level with another goal.
    std::string goal;
    bool catchStars = false;
    /// For each kind, how many pieces must go. Empty in a level with another goal.
    std::vector<int> goalSymbols;
    std::vector<SpecialPlacement> specials;
    /// Offered one after each move, and each only once to a player.
    std::vector<HelpRecord> help;
    /// Zen only: twice the first stage's `bonusThreshold`.
    int startThreshold = 0;

    bool isPlayable(CellRef cell) const { return board[indexOf(cell)] == '1'; }
    bool isGoal(CellRef cell) const { return goal[indexOf(cell)] == '1'; }

private:
    std::size_t indexOf(CellRef cell) const {
        return static_cast<std::size_t>((cell.i - 1) * boardSize + cell.j - 1);
    }
};

/// A well-formed record, with the way in which it is played.
struct Level {
    LevelRecord record;
    GameMode gameMode;
    GoalMode goalMode;
    int number;
    int zenStage;

    /// Refuses a record that cannot be played in this mode, and says why.
    static Result<Level> from(LevelRecord record, GameMode mode, int number = 1, int zenStage = 1);

    /// `now` is the wall clock, in seconds.
    std::uint64_t seed(std::int64_t now) const {
        return static_cast<std::uint64_t>(gameMode == GameMode::Classic ? 77 + 20 * number : now);
    }
};

} // namespace vorbela::board

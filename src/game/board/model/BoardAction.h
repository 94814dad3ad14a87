#pragma once

#include "game/board/model/HelpRecord.h"
#include "game/board/model/MatchGroup.h"
#include "utilities/DoubleList.h"

#include <variant>

namespace vorbela::board {

/// The two squares of a swap have been chosen.
struct CellObjsSelected {
    CellPair cells;
};

struct ResetCellObjsSelection {};

/// Two contents slide into each other's place, and back.
struct SwapNoMatches {
    CellPair cells;
};

struct SwapCellObjs {
    CellPair cells;
};

/// The groups go one after another, each with a higher multiplier than the one before.
struct EliminateMatches {
    std::vector<MatchGroup> groups;
};

struct Fall {
    int column;
    int fromRow;
    int toRow;

    bool operator==(const Fall&) const = default;
};

struct NewPiece {
    CellRef cell;
    Code symbol;
};

/// Both lists run column by column: the falls from the bottom up, the new pieces from the top down.
struct BoardCollapse {
    std::vector<Fall> falls;
    std::vector<NewPiece> newPieces;
};

/// No move is left, so the pieces are dealt again.
struct BoardStuck {};

/// A move to suggest if the player hesitates.
struct ShowHint {
    CellPair cells;
};

struct ShowHelp {
    /// Lives as long as its level.
    const HelpRecord* help;
};

/// The last goal square has been cleared.
struct LevelCompleted {};

/// One step of a move. The model has made it already; the display replays it.
using BoardAction =
    std::variant<CellObjsSelected, ResetCellObjsSelection, SwapNoMatches, SwapCellObjs, EliminateMatches,
                 BoardCollapse, BoardStuck, ShowHint, ShowHelp, LevelCompleted>;

using ActionList = DoubleList<BoardAction>;

} // namespace vorbela::board

#pragma once

#include "game/board/model/Grid.h"

namespace vorbela::board {

/// The lines that `code` makes through `cell`, as one group with `cell` last. Empty when it makes none.
MatchGroup findMatch(const Grid& grid, Code code, CellRef cell);

/// The lines that each of the four neighbours' codes would make through `cell`.
std::vector<MatchGroup> matchesAround(const Grid& grid, CellRef cell);

/// Whether a piece of this kind on `cell` would stand in a line.
bool completesLine(const Grid& grid, Code code, CellRef cell);

/// Whether exchanging the two contents would put a line through either square.
bool swapMakesMatch(const Grid& grid, CellPair pair);

/// The third square of every run of one kind: of column 1, then of row 1, then of column 2, and so on.
std::vector<CellRef> findRuns(const Grid& grid);

/// Every line on the board. Lines that cross are one group when a run ends where they cross.
std::vector<MatchGroup> findLines(const Grid& grid);

/// The first swap that the player may make and that makes a line.
std::optional<CellPair> findPossibleMove(const Grid& grid);

/// Whether any dealing of the pieces at all would allow a move, given where walls, modifiers and specials
/// are.
bool hasRoomForAMove(const Grid& grid);

} // namespace vorbela::board

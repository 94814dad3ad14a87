#pragma once

#include "game/board/model/Cell.h"

#include <optional>
#include <string>

namespace vorbela::board {

/// What comes with a help's message.
struct HelpGfx {
    bool arrow = false;
    /// The bubble stands below the point, and its arrow points up.
    bool up = false;
    /// The move that the hint animation shows.
    std::optional<CellPair> hint;
};

/// What a help bubble says and where. Positions are in the coordinates of the group that it is put in.
struct HelpRecord {
    /// Under which the player's store remembers that it was shown.
    std::string code;
    std::string msg;
    HelpGfx gfx;
    /// The point that the arrow shows, and that the bubble stands beside.
    std::optional<float> gfxx;
    std::optional<float> gfxy;
    /// The bubble's centre, whatever the point.
    std::optional<float> msgx;
    std::optional<float> msgy;
    /// The bubble does not follow `gfxx`.
    bool centered = false;
    bool showClose = false;
};

} // namespace vorbela::board

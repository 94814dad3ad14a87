#pragma once

#include "platform/runtime/Owner.h"

namespace vorbela::board {

/// The moments that call for a sound. The game has no sounds of its own: it raises each cue on the event bus,
/// and its host decides what is heard.
enum class Cue {
    Warning,
    Select,
    Swap,
    NoSwap,
    FreeSwap,
    MagicWand,
    DestroyColor,
    DestroyColorFzz,
    SingleMouth,
    Bomb,
    ChainBroken,
    IceBroken,
    ObjEliminate,
    MultX2,
    MultX3,
    MultX4,
    MultX5,
    MultX6,
    MultX7,
    MultX8,
    StarCaptured,
    StarDestroyed,
    PowerupCaptured,
    ShuffleBoard,
    StartLevel,
    GoLevel,
    LevelDone,
    FreeTime,
    PwpSelect,
    PwpUnselect,
    ShowScore,
    TotalScore,
};

inline void playCue(Owner& owner, Cue cue, Duration delay = {}) {
    if (delay > 0ms) {
        owner.after(delay, [&owner, cue] { playCue(owner, cue); });
    } else {
        owner.runtime().events().raise(cue);
    }
}

} // namespace vorbela::board

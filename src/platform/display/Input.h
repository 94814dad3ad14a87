#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace vorbela {

/// How far, in points, a finger may wander and still make a tap.
inline constexpr float TAP_SLOP = 10;

/// One phase of a finger on the screen. Positions are points of the logical screen.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 position;
    /// Where the finger came down.
    Vec2 start;

    Vec2 travel() const { return position - start; }
    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// Raised on the event bus by the host.
struct KeyEvent {
    enum class Key { Back, Enter, Tab, Backspace };
    enum class Phase { Down, Up };

    Key key = Key::Back;
    Phase phase = Phase::Down;
};

/// Typed or pasted UTF-8, raised on the event bus by the host.
struct TextInputEvent {
    std::string text;
};

} // namespace vorbela

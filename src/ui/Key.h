#pragma once

#include "ui/Kit.h"

namespace vorbela {

struct KeyOptions {
    std::string_view sheet = "gui";
    /// The name of its pressed twin ends in "_h".
    std::string frame;
    Vec2 at;
    /// Absent: the frame's own.
    std::optional<Vec2> size;
    std::string label;
    float labelSize = 19;
    std::optional<Color> pressedLabelColor;
    std::function<void()> onRelease;
};

/// A coloured key in the game's lettering, which sinks onto its lip while it is held.
Button& addKey(Node& parent, Kit kit, KeyOptions options);

} // namespace vorbela

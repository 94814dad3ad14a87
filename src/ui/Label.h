#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// One line of bitmap text.
struct LabelOptions {
    std::string text;
    Vec2 at;
    /// Which end of the line stands at `at`.
    Align origin = Align::Center;
    float scale = 1;
};

/// In the letters of the game's titles.
FXText& addWords(Node& parent, Kit kit, LabelOptions options);

/// In the figures' charset, where "c" is a coin, "d" a diamond, "e" the euro sign and ">" an arrow.
FXText& addFigures(Node& parent, Kit kit, LabelOptions options);

} // namespace vorbela

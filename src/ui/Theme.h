#pragma once

#include "platform/display/Text.h"

/// The game's colours and lettering, for what is drawn in code rather than painted.
namespace vorbela::theme {

inline constexpr Color INK = Color::hex(0x14113A);
inline constexpr Color DARK_BLUE = Color::hex(0x232F8C);
inline constexpr Color LIGHT_BLUE = Color::hex(0xBFE0FF);
inline constexpr Color GREEN = Color::hex(0x35C274);
inline constexpr Color YELLOW = Color::hex(0xFFDD33);

inline constexpr const char* GAME_FONT = "CaptureSmallzClean";

/// White letters with a dark rim, as on every key.
inline TextStyle keyLabel(float size) {
    return {.font = GAME_FONT, .size = size, .outline = {size / 12, INK.withAlpha(0.75F)}};
}

/// Puts a label in the middle of a key's face, which lies above its lip.
inline constexpr Vec2 KEY_LABEL_OFFSET{0, -2};

} // namespace vorbela::theme

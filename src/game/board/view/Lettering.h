#pragma once

#include "ui/text/TextEngine.h"

namespace vorbela::board {

/// Letter by letter from the left, each between itself and a transparent self that is `growth` times as
/// large.
InOutEffect::Phase byLetter(const FXText& text, float growth, Duration charDelay, Duration time,
                            Duration delay = {});

/// The letters of a count pop in whenever it changes.
void popInOnChange(FXText& label);

/// Large letters across the middle of the screen, which remove themselves.
void showStartBanner(TextEngine& engine, Node& parent, std::string text);
void showNoMovesBanner(TextEngine& engine, Node& parent, std::string text);
void showFreeTimeBanner(TextEngine& engine, Node& parent, std::string text);

/// A figure that rises from the board and fades away.
struct FloatingText {
    std::string text;
    Vec2 from;
    Color color;
    /// How far it has risen when it is at its brightest. It goes as far again.
    float rise;
    Duration delay;
};

void showFloatingText(TextEngine& engine, Node& parent, FloatingText floating);

} // namespace vorbela::board

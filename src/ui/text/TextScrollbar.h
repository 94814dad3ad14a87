#pragma once

#include "platform/display/Image.h"
#include "ui/text/TextLayout.h"

namespace vorbela {

/// The pictures of a scrollbar, of which only the button is required.
struct ScrollbarOptions {
    Picture button;
    Picture buttonTop;
    Picture buttonBottom;
    Picture frame;
    Picture frameTop;
    Picture frameBottom;
    /// Hidden while every line is visible.
    bool autoHide = true;
    /// The button's length shows the visible share of the lines.
    bool scaleButton = true;
    /// From the widest line.
    float xOffset = 20;
    std::optional<int> startLine;
    std::optional<int> linesToShow;
};

/// The track and the button with which the player chooses the first visible line of a bitmap text.
class TextScrollbar : public Group {
public:
    /// `onDrag` gets the first line when a drag changes it.
    TextScrollbar(Runtime& runtime, ScrollbarOptions options, std::function<void(int)> onDrag);

    /// Stands beside the glyphs, whose bounds are given in the text's coordinates.
    void layOut(const Rect& glyphs, const TextLayout& layout, const TextOptions& text);
    /// Puts the button where the first visible line says.
    void placeButton();

    /// What it adds to the width of the text.
    float reach() const { return bounds().width + options_.xOffset; }
    Node& button() const { return button_; }

private:
    bool dragged(const Touch& touch);
    float travel() const { return bounds().height - button_.bounds().height; }

    ScrollbarOptions options_;
    std::function<void(int)> onDrag_;
    Node& track_;
    Node& button_;
    int startLine_ = 1;
    int maxScroll_ = 1;
    /// From the button's top to the finger.
    float grip_ = 0;
    bool dragging_ = false;
};

} // namespace vorbela

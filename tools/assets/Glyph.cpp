/*
 * Finds out where a glyph has ink by drawing it on a scratch canvas, and derives its box and
 * figures from that. The constructor runs measureInk() first, because fitBox() takes its defaults
 * from ink_. The slot's place may change after that, and drawOn() uses the one it holds when
 * called.
 */
#include "Glyph.h"

#include "Failure.h"
#include "Source.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vorbela::assets {
namespace {

/// The part of a glyph's drawing that is searched for ink. The origin is on the baseline.
constexpr Box SEARCH_AREA{-100, -140, 260, 200};

} // namespace

// Without a `<record>` for the letter the search gives an empty node, and fitBox() then falls back
// to the measured figures.
Glyph::Glyph(pugi::xml_node element) : letter_(required(element, "letter").value()[0]), drawing_(element) {
    const auto font = element.parent();
    measureInk();
    fitBox(font, font.find_child_by_attribute("record", "letter", std::string(1, letter_).c_str()));
}

void Glyph::measureInk() {
    const auto [x, y, width, height] = SEARCH_AREA;
    Canvas canvas(width, height);
    // Moves the origin to column 100, row 140, so that ink left of it or above the baseline lands
    // on the canvas.
    canvas.draw(drawing_, {.box = {0, 0, width, height}, .originX = -1.0 * x, .originY = -1.0 * y});

    Indent sides{width, width};
    int top = height;
    int bottom = 0;
    indents_.resize(height);
    for (int row = 0; row < height; ++row) {
        auto& indent = indents_[row];
        for (int column = 0; column < width; ++column) {
            if (canvas.hasInk(column, row)) {
                // The first inked column stays as the left indent, while the right one is replaced
                // until the last ink. Ink in columns 110 to 119 of 260 gives 110 and 140.
                indent = Indent{indent ? indent->left : column, width - 1 - column};
            }
        }
        if (indent) {
            sides = {std::min(sides.left, indent->left), std::min(sides.right, indent->right)};
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    // Indents now count from the box of ink instead of the canvas. ink_ is set only if some row
    // has ink.
    for (auto& indent : indents_) {
        if (indent) {
            indent = Indent{indent->left - sides.left, indent->right - sides.right};
            ink_ = {x + sides.left, y + top, width - sides.left - sides.right, bottom - top};
        }
    }
}

void Glyph::fitBox(pugi::xml_node font, pugi::xml_node record) {
    const auto figure = [&](const char* name, int measured) {
        return record.attribute(name).as_int(measured);
    };
    const int margin = required(font, "margin").as_int();
    const int overlap = required(font, "overlap").as_int();
    const int baseline = required(font, "baseline").as_int();

    xoffset_ = figure("xoffset", 0);
    yoffset_ = figure("yoffset", baseline + ink_.y + ink_.height / 2);
    xadvance_ = figure("xadvance", ink_.width + 2 * margin - overlap);
    slot_ = {.box = {figure("x", 0), figure("y", 0)}, .pinned = !record.attribute("x").empty()};
    // A glyph without ink, such as a space, keeps its advance but gets no box size.
    if (ink_.empty()) {
        return;
    }

    const int centreY = yoffset_ - baseline;
    Box& box = slot_.box;
    box.width = figure("width", ink_.width + 2 * margin);
    // The box is centred on `yoffset`, so the farther edge of the ink decides. Ink from -30 to -9
    // around a centre of -20 gives 2 * (11 + 1) = 24.
    box.height = figure("height", 2 * (std::max(centreY - ink_.y, ink_.bottom() - centreY) + 1));
    // With no record the ink starts `margin` columns into the box; floor() keeps it on whole
    // pixels.
    originX_ = std::floor((xadvance_ + overlap - ink_.width) / 2.0) - ink_.x + figure("shift", 0);
    originY_ = box.height / 2.0 - centreY;
    if (originX_ + ink_.x < 0 || originX_ + ink_.right() > box.width || originY_ + ink_.y < 0 ||
        originY_ + ink_.bottom() > box.height) {
        fail("the ink of '{}', {} by {} at {}, {}, leaves its box of {} by {}", letter_, ink_.width,
             ink_.height, originX_ + ink_.x, originY_ + ink_.y, box.width, box.height);
    }
}

// Rows match because all glyphs are measured on the same area. Gaps of 5, 2 and 7 give 2; no
// shared row gives 0.
int Glyph::slackBefore(const Glyph& next) const {
    std::optional<int> slack;
    for (std::size_t row = 0; row < indents_.size(); ++row) {
        if (indents_[row] && next.indents_[row]) {
            const int gap = indents_[row]->right + next.indents_[row]->left;
            slack = std::min(gap, slack.value_or(gap));
        }
    }
    return slack.value_or(0);
}

void Glyph::drawOn(Canvas& sheet) const {
    if (!ink_.empty()) {
        sheet.draw(drawing_, {slot_.box, originX_, originY_});
    }
}

} // namespace vorbela::assets

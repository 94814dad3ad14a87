#pragma once

#include "Canvas.h"
#include "Drawing.h"
#include "Packing.h"

#include <pugixml.hpp>

#include <optional>
#include <vector>

namespace vorbela::assets {

/// One character of a bitmap font: its drawing, and the box and figures that set it in a line.
///
/// The game puts a glyph's box with its left edge on the pen and its centre `yoffset` below the line's top.
/// So the side bearings are transparent columns of the box, and the drawing is placed inside the box in such
/// a way that its baseline falls on the font's.
class Glyph {
public:
    /// Measures a `<glyph>`. A figure that a `<record>` of its font gives holds over the measured one.
    explicit Glyph(pugi::xml_node element);

    char letter() const { return letter_; }
    Slot& slot() { return slot_; }
    const Box& box() const { return slot_.box; }
    int xoffset() const { return xoffset_; }
    int yoffset() const { return yoffset_; }
    int xadvance() const { return xadvance_; }

    /// How much closer the next glyph could stand before the two come as near as their boxes of ink do now.
    int slackBefore(const Glyph& next) const;

    void drawOn(Canvas& sheet) const;

private:
    /// The blank columns between the box of ink and the ink itself, on one row.
    struct Indent {
        int left;
        int right;
    };

    void measureInk();
    void fitBox(pugi::xml_node font, pugi::xml_node record);

    char letter_;
    Drawing drawing_;
    Box ink_;
    std::vector<std::optional<Indent>> indents_;
    Slot slot_;
    int xoffset_ = 0;
    int yoffset_ = 0;
    int xadvance_ = 0;
    double originX_ = 0;
    double originY_ = 0;
};

} // namespace vorbela::assets

#pragma once

#include "Box.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <string>

namespace vorbela::assets {

/// The place of a drawing on a canvas.
struct Placement {
    /// Nothing is drawn outside this box.
    Box box;
    /// Where the drawing's origin lies, measured from the top-left corner of the box.
    double originX = 0;
    double originY = 0;
};

/// The SVG inside one element of a source, which can be drawn at any scale.
class Drawing {
public:
    /// The drawing can refer to whatever the `<defs>` at the top level of its source hold.
    explicit Drawing(pugi::xml_node element);

    /// Draws what falls in the placement's box, with the corner of the box on the context's origin.
    void draw(cairo_t* context, const Placement& placement) const;

private:
    std::string markup_;
};

} // namespace vorbela::assets

#pragma once

#include "Handle.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace vorbela::assets {

/// The SVG inside one element of a source, ready to be drawn at any scale.
class Drawing {
public:
    /// The drawing can refer to whatever the `<defs>` at the top level of its source hold.
    explicit Drawing(pugi::xml_node element);

    /// Draws with the origin and the units of the context.
    void draw(cairo_t* context) const;

private:
    Handle<RsvgHandle, g_object_unref> svg_;
};

} // namespace vorbela::assets

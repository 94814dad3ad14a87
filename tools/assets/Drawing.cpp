/*
 * Turns one element of an SVG source into markup that stands alone, then renders it with librsvg.
 * The constructor copies the element's children as text, and draw wraps them in a new svg element
 * for each placement.
 */
#include "Drawing.h"

#include "Failure.h"
#include "platform/core/Handle.h"

#include <librsvg/rsvg.h>

#include <sstream>

namespace vorbela::assets {

Drawing::Drawing(pugi::xml_node element) {
    std::ostringstream markup;
    const auto root = element.root().first_child();
    // When the element is the root itself, its defs are among the children copied below and would
    // otherwise appear twice.
    if (element != root) {
        for (const auto definitions : root.children("defs")) {
            definitions.print(markup, "", pugi::format_raw);
        }
    }
    for (const auto child : element.children()) {
        child.print(markup, "", pugi::format_raw);
    }
    markup_ = std::move(markup).str();
}

void Drawing::draw(cairo_t* context, const Placement& placement) const {
    const RsvgRectangle viewport{0, 0, 1.0 * placement.box.width, 1.0 * placement.box.height};
    // The view box starts at minus the origin: with an origin of (10, 5) it starts at (-10, -5),
    // so the drawing's zero point lands 10 right and 5 down. It is as large as the viewport, so
    // nothing is scaled here.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                    R"( viewBox="{} {} {} {}" stroke-linecap="round" stroke-linejoin="round">{}</svg>)",
                    -placement.originX, -placement.originY, viewport.width, viewport.height, markup_);
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!svg || !rsvg_handle_render_document(svg.get(), context, &viewport, &error)) {
        fail("cannot draw: {}", error->message);
    }
}

} // namespace vorbela::assets

#include "Drawing.h"

#include "Failure.h"

#include <sstream>
#include <string>

namespace vorbela::assets {
namespace {

/// How far from its origin a drawing may reach. It is the canvas that cuts a drawing to size.
constexpr double REACH = 4096;

std::string documentOf(pugi::xml_node element) {
    std::ostringstream svg;
    svg << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                       R"( viewBox="{0} {0} {1} {1}" stroke-linecap="round" stroke-linejoin="round">)",
                       -REACH, 2 * REACH);
    const auto root = element.root().first_child();
    if (element != root) {
        for (const auto definitions : root.children("defs")) {
            definitions.print(svg, "", pugi::format_raw);
        }
    }
    for (const auto child : element.children()) {
        child.print(svg, "", pugi::format_raw);
    }
    svg << "</svg>";
    return std::move(svg).str();
}

} // namespace

Drawing::Drawing(pugi::xml_node element) {
    const std::string document = documentOf(element);
    GError* error = nullptr;
    svg_.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!svg_) {
        fail("<{}> is no valid SVG: {}", element.name(), error->message);
    }
}

void Drawing::draw(cairo_t* context) const {
    const RsvgRectangle viewport{-REACH, -REACH, 2 * REACH, 2 * REACH};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(svg_.get(), context, &viewport, &error)) {
        fail("cannot draw: {}", error->message);
    }
}

} // namespace vorbela::assets

#include "Canvas.h"

#include "Failure.h"

#include <cstdint>

namespace vorbela::assets {
namespace {

using Context = Handle<cairo_t, cairo_destroy>;

/// Fainter pixels than this are the fringe of an edge.
constexpr std::uint32_t LEAST_INK_ALPHA = 24;

} // namespace

Canvas::Canvas(int width, int height, int pixelsPerPoint)
    : pixelsPerPoint_(pixelsPerPoint),
      surface_(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * pixelsPerPoint, height * pixelsPerPoint)) {
    if (width <= 0 || height <= 0 || cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        fail("no picture can be {} by {} points", width, height);
    }
}

void Canvas::draw(const Drawing& drawing, const Placement& placement) {
    // A canvas of its own cuts the drawing to its box, and keeps the layers of translucent groups small.
    const Box& box = placement.box;
    const Canvas piece(box.width, box.height, pixelsPerPoint_);
    const Context pen(cairo_create(piece.surface_.get()));
    cairo_scale(pen.get(), pixelsPerPoint_, pixelsPerPoint_);
    cairo_translate(pen.get(), placement.originX, placement.originY);
    drawing.draw(pen.get());

    const Context brush(cairo_create(surface_.get()));
    cairo_set_source_surface(brush.get(), piece.surface_.get(), box.x * pixelsPerPoint_,
                             box.y * pixelsPerPoint_);
    cairo_paint(brush.get());
    cairo_surface_flush(surface_.get());
}

bool Canvas::hasInk(int column, int row) const {
    const auto* line =
        cairo_image_surface_get_data(surface_.get()) + row * cairo_image_surface_get_stride(surface_.get());
    return reinterpret_cast<const std::uint32_t*>(line)[column] >> 24 >= LEAST_INK_ALPHA;
}

void Canvas::save(const std::filesystem::path& file) const {
    if (const auto status = cairo_surface_write_to_png(surface_.get(), file.c_str());
        status != CAIRO_STATUS_SUCCESS) {
        fail("cannot write {}: {}", file.string(), cairo_status_to_string(status));
    }
}

} // namespace vorbela::assets

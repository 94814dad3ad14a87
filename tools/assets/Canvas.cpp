/*
 * Rasterises drawings onto a cairo image surface and writes it out as a PNG. Callers give sizes in
 * points, which are multiplied by the pixels per point, while hasInk and the stored data count in
 * pixels. Cairo keeps colours multiplied by their alpha, so save converts each pixel before libpng
 * gets it.
 */
#include "Canvas.h"

#include "Failure.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vorbela::assets {
namespace {

using Context = Handle<cairo_t, cairo_destroy>;
using Rgba = std::array<std::uint8_t, 4>;

/// Fainter pixels than this are the fringe of an edge.
constexpr std::uint32_t LEAST_INK_ALPHA = 24;

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// Undoes cairo's multiplication by alpha, rounding to the nearest value: a channel of 64 at alpha
// 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, since it would divide by zero.
Rgba unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) -> std::uint8_t {
        return ((pixel >> shift & 255) * 255 + alpha / 2) / alpha;
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Canvas::Canvas(int width, int height, int pixelsPerPoint)
    : width_(width * pixelsPerPoint),
      height_(height * pixelsPerPoint),
      pixelsPerPoint_(pixelsPerPoint),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {
    // Cairo reports a failed creation through the status of the surface, not through a null
    // pointer.
    if (width <= 0 || height <= 0 || cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        fail("no picture can be {} by {} points", width, height);
    }
}

void Canvas::draw(const Drawing& drawing, const Placement& placement) {
    // A canvas of its own cuts the drawing to its box.
    const Box& box = placement.box;
    const Canvas piece(box.width, box.height, pixelsPerPoint_);
    const Context pen(cairo_create(piece.surface_.get()));
    // Lets the drawing work in points while the piece is measured in pixels.
    cairo_scale(pen.get(), pixelsPerPoint_, pixelsPerPoint_);
    drawing.draw(pen.get(), placement);

    const Context brush(cairo_create(surface_.get()));
    cairo_set_source_surface(brush.get(), piece.surface_.get(), box.x * pixelsPerPoint_,
                             box.y * pixelsPerPoint_);
    // Paints over what is already there, so transparent parts of the piece leave earlier drawings
    // visible.
    cairo_paint(brush.get());
    // Cairo must finish its pending work before pixels() reads the memory directly.
    cairo_surface_flush(surface_.get());
}

bool Canvas::hasInk(int column, int row) const {
    // Column and row are pixels and must lie within the surface, as the index is used unchecked.
    return alphaOf(pixels()[row * width_ + column]) >= LEAST_INK_ALPHA;
}

void Canvas::save(const std::filesystem::path& file) const {
    std::vector<Rgba> colours(pixels().size());
    std::ranges::transform(pixels(), colours.begin(), unpremultiplied);

    // Unfiltered rows make a larger file than cairo's own writer does, but the game decodes it sooner.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, colours.data(), 0, nullptr)) {
        fail("cannot write {}: {}", file.string(), image.message);
    }
}

std::span<const std::uint32_t> Canvas::pixels() const {
    // An ARGB32 row takes exactly four bytes per pixel, so the rows follow each other without
    // padding and one span covers them.
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            static_cast<std::size_t>(width_) * height_};
}

} // namespace vorbela::assets

#pragma once

#include "Drawing.h"
#include "platform/core/Handle.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace vorbela::assets {

/// Pixels to draw on, transparent at first. Sizes and places are in points.
class Canvas {
public:
    Canvas(int width, int height, int pixelsPerPoint = 1);

    void draw(const Drawing& drawing, const Placement& placement);

    /// Whether anything shows at that pixel.
    bool hasInk(int column, int row) const;

    /// Writes a PNG file.
    void save(const std::filesystem::path& file) const;

private:
    /// Row after row, in cairo's premultiplied ARGB.
    std::span<const std::uint32_t> pixels() const;

    int width_;
    int height_;
    int pixelsPerPoint_;
    Handle<cairo_surface_t, cairo_surface_destroy> surface_;
};

} // namespace vorbela::assets

#pragma once

#include "Box.h"
#include "Drawing.h"
#include "Handle.h"

#include <cairo.h>

#include <filesystem>

namespace vorbela::assets {

/// A drawing and its place on a canvas.
struct Placement {
    /// Nothing is drawn outside this box.
    Box box;
    /// Where the drawing's origin lies, measured from the top-left corner of the box.
    double originX = 0;
    double originY = 0;
};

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
    int pixelsPerPoint_;
    Handle<cairo_surface_t, cairo_surface_destroy> surface_;
};

} // namespace vorbela::assets

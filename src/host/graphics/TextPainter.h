#pragma once

#include "host/graphics/Typefaces.h"
#include "host/graphics/UploadCache.h"

#include <set>

namespace vorbela::host {

/// Draws lines of text, each rasterised once at the size at which it shows. While a line's size changes from
/// frame to frame, it is drawn from a few fixed sizes.
class TextPainter {
public:
    TextPainter(Renderer& renderer, Typefaces& faces);

    void draw(const DrawText& text, const Transform& toPixels, Blend blend);
    /// False when a line was drawn from another size, so that the same frame would be sharper a second time.
    bool endFrame();
    /// Has the next frame drawn at its sharpest, whatever came before.
    void forgetMotion() { before_.clear(); }
    std::size_t bytes() const { return cache_.bytes(); }

private:
    /// All that decides the pixels of a line, but for its size.
    struct Look {
        std::string line;
        Typeface* face;
        /// In ems.
        float rim;
        /// White and clear for a line with no rim, which takes its colour when it is drawn.
        std::uint32_t color;
        std::uint32_t rimColor;

        auto
        operator<=>(const Look&) const = default; // NOLINT(modernize-use-nullptr): written by the compiler
    };
    /// With the pixels to the em.
    using Raster = std::pair<Look, float>;

    bool isZooming(const Raster& raster) const;
    static Typeface::Layout layoutOf(const Raster& raster);
    static Bitmap rasterise(const Raster& raster);

    Renderer& renderer_;
    Typefaces& faces_;
    UploadCache<Raster> cache_;
    /// What this frame and the one before it asked for.
    std::set<Raster> asked_;
    std::set<Raster> before_;
    bool sharp_ = true;
};

} // namespace vorbela::host

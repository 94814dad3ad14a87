#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Handle.h"

#include <SDL.h>

#include <span>
#include <string>

namespace vorbela::host {

/// Pixels in main memory, a byte each for red, green, blue and opacity. An empty bitmap stands for a failure.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);
    /// Takes over a surface of any format, or null.
    explicit Bitmap(SDL_Surface* surface);

    explicit operator bool() const { return surface_ != nullptr; }
    SDL_Surface* surface() const { return surface_.get(); }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    std::span<SDL_Color> pixels() const;

    /// Multiplies the colours by their opacity, after which filtering leaves no dark fringes.
    void premultiply();
    void unpremultiply();

    /// The bytes of a PNG file; none on failure.
    std::string toPng() const;

private:
    Handle<SDL_Surface, SDL_FreeSurface> surface_;
};

} // namespace vorbela::host

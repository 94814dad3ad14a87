/*
 * Owns an SDL surface in RGBA32, the one layout its pixel loops handle, and encodes it as a PNG in
 * memory. A failed allocation or conversion leaves the surface null, so test a bitmap before
 * asking for its size or pixels.
 */
#include "host/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace vorbela::host {
namespace {

constexpr Uint32 FORMAT = SDL_PIXELFORMAT_RGBA32;

} // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, FORMAT)) {}

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface) {
    if (surface_ && surface_->format->format != FORMAT) {
        // The conversion makes a new surface from the old one before `reset` frees that.
        surface_.reset(SDL_ConvertSurfaceFormat(surface, FORMAT, 0));
    }
}

std::span<SDL_Color> Bitmap::pixels() const {
    return {static_cast<SDL_Color*>(surface_->pixels), static_cast<std::size_t>(width() * height())};
}

void Bitmap::premultiply() {
    for (SDL_Color& pixel : pixels()) {
        if (pixel.a != SDL_ALPHA_OPAQUE) {
            const auto scaled = [&pixel](Uint8 value) {
                // Adding 127 rounds to the nearest: 200 at opacity 128 becomes 25,727 / 255, which
                // is 100.
                return static_cast<Uint8>((value * pixel.a + 127) / 255);
            };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

void Bitmap::unpremultiply() {
    for (SDL_Color& pixel : pixels()) {
        // An opacity of 0 would be a division by zero, and its colour is lost anyway.
        if (pixel.a != SDL_ALPHA_OPAQUE && pixel.a != SDL_ALPHA_TRANSPARENT) {
            const auto scaled = [&pixel](Uint8 value) {
                // The cap is for colours greater than their opacity, which would not fit a byte.
                return static_cast<Uint8>(std::min((value * 255 + pixel.a / 2) / pixel.a, 255));
            };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

std::string Bitmap::toPng() const {
    std::string bytes;
    const Handle<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    // A plain function pointer cannot capture, so the string travels in `data1`.
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return surface_ && IMG_SavePNG_RW(surface(), stream.get(), 0) == 0 ? bytes : "";
}

} // namespace vorbela::host

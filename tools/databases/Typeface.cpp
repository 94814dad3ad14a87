/*
 * Opens a font through SDL_ttf at one large size and scales each measured width to the size asked
 * for.
 */
#include "databases/Typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <string>

namespace vorbela::databases {
namespace {

/// So large that rounding to whole pixels is of no account.
constexpr int MEASURING_SIZE = 256;

// The font must go before the library does. The quit pairs with the TTF_Init of this face.
void close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace

Result<Typeface> Typeface::open(const std::filesystem::path& file) {
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), MEASURING_SIZE) : nullptr;
    if (font == nullptr) {
        return Failure{fmt::format("cannot open {}: {}", file.string(), TTF_GetError())};
    }
    Typeface face;
    face.font_.reset(font, close);
    return face;
}

float Typeface::width(std::string_view line, float size) const {
    int pixels = 0;
    TTF_SizeUTF8(font_.get(), std::string(line).c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) * size / MEASURING_SIZE;
}

} // namespace vorbela::databases

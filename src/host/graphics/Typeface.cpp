/*
 * Measures and rasterises lines through SDL_ttf. Widths, ascent and height come from one font
 * opened at 1024 pixels to the em and are divided back to ems. rasterise renders a line at a
 * power-of-two size with a font from fontAt, then maps the layout's box onto that ink and shrinks
 * it, fitting it across to the width that widthOf gives.
 */
#include "host/graphics/Typeface.h"

#include <algorithm>
#include <bit>

namespace vorbela::host {
namespace {

constexpr int RULER_SIZE = 1024;
constexpr unsigned SMALLEST_RASTER = 32;
constexpr unsigned LARGEST_RASTER = 256;
constexpr float OVERSAMPLING = 2.5F;
constexpr std::size_t MAX_FONTS = 8;
constexpr std::size_t MAX_WIDTHS = 4096;

Handle<TTF_Font, TTF_CloseFont> openFont(const std::filesystem::path& path, int size, int rim) {
    Handle<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(path.c_str(), size));
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        TTF_SetFontOutline(font.get(), rim);
    }
    return font;
}

/// SDL measures and places a line by its ink where that juts out. Between two spaces none does.
std::string padded(const std::string& line) {
    return ' ' + line + ' ';
}

float paddedWidth(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, padded(line).c_str(), &width, nullptr);
    return static_cast<float>(width);
}

} // namespace

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& path) {
    std::unique_ptr<Typeface> face(new Typeface(path));
    return face->ruler_ ? std::move(face) : nullptr;
}

Typeface::Typeface(std::filesystem::path path) : path_(std::move(path)) {
    TTF_Init();
    ruler_ = openFont(path_, RULER_SIZE, 0);
    if (ruler_) {
        ascent_ = static_cast<float>(TTF_FontAscent(ruler_.get())) / RULER_SIZE;
        lineHeight_ = static_cast<float>(TTF_FontHeight(ruler_.get())) / RULER_SIZE;
    }
}

Typeface::~Typeface() {
    // The fonts must close before TTF_Quit, and as members they would outlive this body. TTF_Init
    // counts its calls, so each face gives back its own.
    fonts_.clear();
    ruler_.reset();
    TTF_Quit();
}

float Typeface::widthOf(const std::string& line) {
    if (widths_.size() >= MAX_WIDTHS) {
        widths_.clear();
    }
    const auto [width, isNew] = widths_.try_emplace(line);
    if (isNew) {
        // The two spaces of the padding are measured alone and taken off: 2560 - 512 = 2048 pixels
        // make 2 ems.
        width->second = (paddedWidth(ruler_.get(), line) - paddedWidth(ruler_.get(), "")) / RULER_SIZE;
    }
    return width->second;
}

Coverage Typeface::rasterise(const std::string& line, const Layout& layout, float rim) {
    // An em of 20 asks for 50 and gets 64; an em of 200 asks for 500 and is held to 256. Few sizes
    // mean few open fonts.
    const auto size = static_cast<int>(std::clamp(
        std::bit_ceil(static_cast<unsigned>(layout.em * OVERSAMPLING)), SMALLEST_RASTER, LARGEST_RASTER));
    const float enlargement = static_cast<float>(size) / layout.em;
    const float largeRim = std::round(rim * enlargement);
    TTF_Font* const font = fontAt(size, static_cast<int>(largeRim));
    // In a shaded surface, each pixel's palette index is its amount of ink.
    const Handle<SDL_Surface, SDL_FreeSurface> ink(
        font ? TTF_RenderUTF8_Shaded(font, padded(line).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255})
             : nullptr);
    const float wantedWidth = widthOf(line) * layout.em;
    // Checked before `font` is used again, since a font that failed to open leaves no ink. It also
    // keeps a width of zero out of the division below.
    if (!ink || wantedWidth <= 0) {
        return Coverage(static_cast<std::size_t>(layout.width * layout.height));
    }

    const float padding = paddedWidth(font, "");
    // SDL adds the rim to the ascent twice, but moves the baseline down by it only once.
    const Vec2 largePen{padding / 2, static_cast<float>(TTF_FontAscent(font)) - largeRim};
    // Across, the ratio comes from the ink itself: 290 pixels of ink for 90 wanted give 3.22,
    // where the enlargement may be 3.2. That absorbs any difference from the ruler's widths.
    const Vec2 ratio{std::max(static_cast<float>(ink->w) - padding, 1.F) / wantedWidth, enlargement};
    const Vec2 extent{static_cast<float>(layout.width), static_cast<float>(layout.height)};
    return shrinkInk(*ink, Rect::at(largePen - layout.pen * ratio, extent * ratio), layout.width,
                     layout.height);
}

TTF_Font* Typeface::fontAt(int size, int rim) {
    // Clearing closes all the fonts, so a returned pointer is good just until the next call. A
    // font that failed to open is kept as null and not tried again until then.
    if (fonts_.size() >= MAX_FONTS && !fonts_.contains({size, rim})) {
        fonts_.clear();
    }
    const auto [font, isNew] = fonts_.try_emplace({size, rim});
    if (isNew) {
        font->second = openFont(path_, size, rim);
    }
    return font->second.get();
}

} // namespace vorbela::host

/*
 * Draws each line of text as one textured patch, taken from a cached raster that is keyed by look
 * and pixel size. draw works out the size on screen, lets isZooming choose between that size and a
 * coarser step, and has rasterise fill the cache on a miss. layoutOf serves both rasterise and
 * draw, so that the texture and its placement agree. endFrame must close each frame, since it
 * turns the sizes asked for into the history that isZooming compares with.
 */
#include "host/graphics/TextPainter.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vorbela::host {
namespace {

constexpr std::size_t CACHE_BUDGET_BYTES = 4 << 20;
constexpr float SMALLEST_EM_PIXELS = 1;
/// Larger text is stretched.
constexpr float LARGEST_EM_PIXELS = 256;
constexpr float WIDEST_LINE_PIXELS = 4000;
/// Room for accents and tails that jut out of the line's box.
constexpr float OVERHANG_EMS = 0.15F;

std::uint32_t packed(Color color) {
    return std::bit_cast<std::uint32_t>(toBytes(color));
}

Color unpacked(std::uint32_t bits) {
    const auto bytes = std::bit_cast<SDL_Color>(bits);
    const auto share = [](Uint8 byte) { return static_cast<float>(byte) / 255; };
    return {share(bytes.r), share(bytes.g), share(bytes.b), share(bytes.a)};
}

/// The least of a few sizes, half an octave apart, that is not smaller.
float zoomStep(float em) {
    // An em of 30 gives 2 * log2 = 9.81, up to 10, hence 32. An em of 33 gives 45.25, and the
    // sizes between the two share that raster.
    return std::exp2(std::ceil(2 * std::log2(em)) / 2);
}

} // namespace

TextPainter::TextPainter(Renderer& renderer, Typefaces& faces)
    : renderer_(renderer), faces_(faces), cache_(CACHE_BUDGET_BYTES) {}

void TextPainter::draw(const DrawText& text, const Transform& toPixels, Blend blend) {
    const Transform transform = toPixels * text.transform;
    const float em = text.font.size * std::max(transform.xAxis.length(), transform.yAxis.length());
    const bool rimmed = text.outline.width > 0;
    const float opacity = std::max(text.color.a, rimmed ? text.outline.color.a : 0);
    Typeface* const face = faces_.named(text.font.name);
    // Written as a negation, the size test also turns away NaN. An opacity of zero must not reach
    // the division in `baked`.
    if (face == nullptr || !(em >= SMALLEST_EM_PIXELS) || opacity <= 0) {
        return;
    }

    // The opacity stays out of the pixels, so that a fade needs no new ones.
    const auto baked = [opacity](Color color) { return packed(color.withAlpha(color.a / opacity)); };
    // With alphas of 0.5 for the letters and 1 for the rim, 0.5 and 1 are baked in; faded to 0.25
    // and 0.5, they bake the same, and the key holds.
    const Look look = rimmed ? Look{text.line, face, text.outline.width / text.font.size, baked(text.color),
                                    baked(text.outline.color)}
                             : Look{text.line, face, 0, packed(WHITE), packed(TRANSPARENT)};
    const float largestEm = std::min(LARGEST_EM_PIXELS, WIDEST_LINE_PIXELS / (face->widthOf(text.line) + 1));
    // Rounded, so that the noise of a rotation does not make it another size.
    Raster raster{look, std::min(std::round(em * 256) / 256, largestEm)};
    // The wanted size goes in before a zoom step replaces it: once the size holds still, the next
    // frame finds it in `before_` and draws it sharp.
    asked_.insert(raster);
    const bool zooming = isZooming(raster);
    if (zooming) {
        raster.second = std::min(zoomStep(em), largestEm);
        sharp_ = false;
    }

    const Upload& upload = cache_.get(raster, [&] { return renderer_.upload(rasterise(raster)); });
    const float pointsPerTexel = text.font.size / raster.second;
    Transform fromPen = transform * Transform::from({0, face->ascent() * text.font.size}, 0,
                                                    {pointsPerTexel, pointsPerTexel});
    // Snapping keeps the texels of a sharp, level line on the screen's pixels; during a zoom its
    // jumps would show as jitter.
    if (!zooming && transform.xAxis.y == 0) {
        fromPen.origin = {snapped(fromPen.origin.x), snapped(fromPen.origin.y)};
    }
    const Rect box = Rect::at(-layoutOf(raster).pen,
                              {static_cast<float>(upload.width), static_cast<float>(upload.height)});
    const auto corner = [&](Vec2 fractions) {
        return Vertex{fromPen.apply(box.pointAt(fractions)), rimmed ? WHITE.withAlpha(opacity) : text.color};
    };
    renderer_.drawPatch({&upload, upload.whole()},
                        {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, blend);
}

bool TextPainter::endFrame() {
    cache_.endFrame();
    before_ = std::exchange(asked_, {});
    return std::exchange(sharp_, true);
}

bool TextPainter::isZooming(const Raster& raster) const {
    // Rasters sort by look, then by size, and sizes are positive, so 0 finds the look's smallest
    // size of the frame before. A line that was not drawn then does not count as zooming.
    const auto earlier = before_.lower_bound({raster.first, 0});
    return earlier != before_.end() && earlier->first == raster.first && !before_.contains(raster) &&
           !cache_.contains(raster);
}

Typeface::Layout TextPainter::layoutOf(const Raster& raster) {
    const auto& [look, em] = raster;
    // At an em of 32 with no rim, 4.8 goes up to 5, and 1 more makes 6. Margin and pen are whole,
    // so the baseline starts on a texel's edge.
    const float margin = std::ceil((OVERHANG_EMS + look.rim) * em) + 1;
    return {.width = static_cast<int>(std::ceil(look.face->widthOf(look.line) * em) + 2 * margin),
            .height = static_cast<int>(std::ceil(look.face->lineHeight() * em) + 2 * margin),
            .pen = {margin, margin + std::round(look.face->ascent() * em)},
            .em = em};
}

Bitmap TextPainter::rasterise(const Raster& raster) {
    const auto& [look, em] = raster;
    const Typeface::Layout layout = layoutOf(raster);
    const Coverage letters = look.face->rasterise(look.line, layout);
    const Coverage rim = look.rim > 0 ? look.face->rasterise(look.line, layout, look.rim * em) : letters;
    const Color color = unpacked(look.color);
    const Color rimColor = unpacked(look.rimColor);

    Bitmap bitmap(layout.width, layout.height);
    const auto pixels = bitmap.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float front = letters[i] * color.a;
        // The rim shows through what the letters leave: with letters at 0.5, rim at 1 and opaque
        // colours, this is 0.5 + 0.5 = 1, half of it the letters'. An opacity of 0 is skipped
        // below, as the mix divides by it.
        const float opacity = front + (1 - front) * std::max(rim[i], letters[i]) * rimColor.a;
        if (opacity > 0) {
            pixels[i] = toBytes(rimColor.mixed(color, front / opacity).withAlpha(opacity));
        }
    }
    return bitmap;
}

} // namespace vorbela::host

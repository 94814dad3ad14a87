/*
 * Applies one effect to a text's glyphs by changing their position, scale and rotation;
 * applyDeformation picks the bend overload for the type held in the variant. Circle sets position
 * and rotation anew, while the others build on the values they find, so applying them again
 * accumulates. The waves and Squeeze also read position.x, which makes their result depend on
 * anything that moved the glyphs before.
 */
#include "ui/text/effects/Deformation.h"

#include <algorithm>

namespace vorbela {
namespace {

// Adds to the scale instead of multiplying it: 0.25 turns 1 into 1.25 and 2 into 2.25.
void grow(FXChar& glyph, float amount, bool across = true, bool down = true) {
    glyph.scale += Vec2{across ? amount : 0, down ? amount : 0};
}

float waveAt(const FXChar& glyph, float frequency, float amplitude) {
    // The frequency divides, so a larger one stretches the wave: at 10 a full wave takes about 63
    // units. Zero gives no wave instead of a division by zero.
    return frequency != 0 ? std::sin(glyph.position.x / frequency) * amplitude : 0;
}

void bend(const deform::Shake& shake, const DeformSubject& subject) {
    // A generator of its own: reseeding the game's would make every later draw foreseeable.
    Random random(1);
    const auto within = [&random](float variation) { return (random.fraction() - 0.5F) * variation; };
    for (FXChar* glyph : subject.glyphs) {
        // The seed is fixed, so the order of these draws decides each glyph's shake; swapping or
        // adding one changes the look of all that follow.
        grow(*glyph, within(shake.scaleVariation));
        glyph->rotation += within(shake.angleVariation);
        glyph->position.x += within(shake.xVariation);
        glyph->position.y += within(shake.yVariation);
    }
}

void bend(const deform::WaveY& wave, const DeformSubject& subject) {
    for (FXChar* glyph : subject.glyphs) {
        glyph->position.y += waveAt(*glyph, wave.frequency, wave.amplitude);
    }
}

void bend(const deform::WaveScale& wave, const DeformSubject& subject) {
    for (FXChar* glyph : subject.glyphs) {
        // minScale comes on top of the present scale: 0.5 with an amplitude of 0.2 adds between
        // 0.3 and 0.7.
        grow(*glyph, wave.minScale + waveAt(*glyph, wave.frequency, wave.amplitude), wave.scaleX,
             wave.scaleY);
    }
}

void bend(const deform::Mirror& mirror, const DeformSubject& subject) {
    for (FXChar* glyph : subject.glyphs) {
        glyph->scale = glyph->scale * Vec2{mirror.mirrorX ? -1.F : 1, mirror.mirrorY ? -1.F : 1};
    }
}

void bend(const deform::Zigzag& zigzag, const DeformSubject& subject) {
    float sign = 1;
    for (FXChar* glyph : subject.glyphs) {
        glyph->position.y += sign * zigzag.toggleY;
        glyph->rotation += sign * zigzag.toggleAngle;
        grow(*glyph, sign * zigzag.toggleScale);
        // The floor applies after the toggle and on both axes, and also lifts a negative scale.
        if (const auto least = zigzag.minScale) {
            glyph->scale = {std::max(glyph->scale.x, *least), std::max(glyph->scale.y, *least)};
        }
        sign = -sign;
    }
}

float squeezeShare(deform::Squeeze::Mode mode, float place) {
    using enum deform::Squeeze::Mode;
    // Runs from 0 at either edge to 0.5 in the middle. The lower bound matters because pow of a
    // negative base with a fractional exponent is not a number.
    const float fromEdge = std::max(std::min(place, 1 - place), 0.F);
    switch (mode) {
    // Inner is 1 at the edges and about -0.05 in the middle; Outer is 0 at the edges and about
    // 0.96 in the middle.
    case Inner: return std::cos(2 * std::pow(fromEdge, 0.3F));
    case Outer: return std::sin(2 * std::pow(fromEdge, 0.65F));
    case Left: return place;
    case Right: break;
    }
    return 1 - place;
}

void bend(const deform::Squeeze& squeeze, const DeformSubject& subject) {
    float low = 0;
    float high = 0;
    for (const FXChar* glyph : subject.glyphs) {
        low = std::min(low, glyph->position.x);
        high = std::max(high, glyph->position.x);
    }
    // low starts at 0, so it is negative only when a glyph lies left of the origin. Then -50 to 50
    // gives a span of 100 and puts a glyph at 0 in the middle; otherwise places count from 0 along
    // maxLineWidth.
    const float span = low < 0 ? high - low : subject.maxLineWidth;
    for (FXChar* glyph : subject.glyphs) {
        const float place = span > 0 ? (glyph->position.x - low) / span : 0;
        grow(*glyph, squeeze.min + squeezeShare(squeeze.mode, place) * squeeze.max, squeeze.scaleX,
             squeeze.scaleY);
    }
}

void bend(const deform::Circle& circle, const DeformSubject& subject) {
    // A byteCount of 12 gives steps of 30 degrees; an empty text counts as one byte, to avoid
    // dividing by zero.
    float step = circle.autoStep ? 360 / static_cast<float>(std::max<std::size_t>(subject.byteCount, 1))
                                 : circle.angleStep;
    float angle = 0;
    float radius = circle.radius;
    for (FXChar* glyph : subject.glyphs) {
        if (glyph->glyph.spaceBefore && !circle.ignoreSpaces) {
            angle += step;
        }
        const CharEntry* entry = subject.charset.entry(glyph->glyph.drawn);
        const float offY = entry ? entry->offY : 0;
        // Both signs push outwards: an offY of 10 adds 5 to the radius, and one of -10 adds 20.
        glyph->position = direction(angle - 90) * (radius + (offY > 0 ? offY / 2 : -2 * offY));
        glyph->rotation = angle;
        angle += step;
        radius += circle.radiusChange;
        // Takes effect one glyph later: a step of 30 with a change of 2 gives the angles 0, 30, 62
        // and 96.
        step += circle.stepChange;
    }
}

} // namespace

void applyDeformation(const DeformEffect& effect, const DeformSubject& subject) {
    std::visit([&subject](const auto& kind) { bend(kind, subject); }, effect);
}

} // namespace vorbela

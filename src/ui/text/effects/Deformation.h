#pragma once

#include "ui/text/FXChar.h"

#include <span>

namespace vorbela {
namespace deform {

/// Scatters the glyphs, the same way at every redraw. Each variation is the width of its range.
struct Shake {
    float scaleVariation = 0;
    float angleVariation = 0;
    float xVariation = 0;
    float yVariation = 0;
};

struct WaveY {
    /// The distance for one radian of the sine.
    float frequency = 1;
    float amplitude = 0;
};

struct WaveScale {
    float minScale = 0;
    float frequency = 1;
    float amplitude = 0;
    bool scaleX = false;
    bool scaleY = false;
};

struct Mirror {
    bool mirrorX = false;
    bool mirrorY = false;
};

/// Adds its amounts to the odd glyphs and takes them from the even ones.
struct Zigzag {
    float toggleY = 0;
    float toggleAngle = 0;
    float toggleScale = 0;
    std::optional<float> minScale;
};

/// Scales each glyph by its place along the line.
struct Squeeze {
    enum class Mode { Inner, Outer, Left, Right };

    Mode mode = Mode::Inner;
    float min = 0;
    float max = 0;
    bool scaleX = false;
    bool scaleY = false;
};

/// Sets the glyphs clockwise on a circle, or a spiral, from its top.
struct Circle {
    float radius = 0;
    /// Spreads the text over a whole turn, whatever `angleStep` says.
    bool autoStep = false;
    float angleStep = 0;
    bool ignoreSpaces = false;
    float radiusChange = 0;
    float stepChange = 0;
};

} // namespace deform

/// The position of each kind in this list is its number in the diagnostic messages.
using DeformEffect = std::variant<deform::Shake, deform::WaveY, deform::WaveScale, deform::Mirror,
                                  deform::Zigzag, deform::Squeeze, deform::Circle>;

/// The freshly laid-out glyphs of a text, with what a deformation needs to know of it.
struct DeformSubject {
    std::span<FXChar* const> glyphs;
    const Charset& charset;
    std::size_t byteCount = 0;
    float maxLineWidth = 0;
};

void applyDeformation(const DeformEffect& effect, const DeformSubject& subject);

} // namespace vorbela

#pragma once

#include "platform/core/Color.h"

namespace vorbela {

/// A colour on a scale from 0 to 255. A component that is left out is full.
struct Rgba {
    float red = 255;
    float green = 255;
    float blue = 255;
    float alpha = 255;

    constexpr float brightness() const { return (red + green + blue) / 3; }
    constexpr Color toColor() const { return {red / 255, green / 255, blue / 255, alpha / 255}; }
};

} // namespace vorbela

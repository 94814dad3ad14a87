/*
 * Keeps colors as four plain floats and does its arithmetic without holding the results to the
 * range from 0 to 1; clamped does that on request.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace vorbela {

/// Red, green, blue and opacity as fractions from 0 to 1. When drawn, a component above 1 counts as 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float opacity = 1) {
        // The shift brings the wanted byte down and the mask drops the rest: 0xFF8000 shifted by 8
        // gives 0x80, so green is 128 / 255, about 0.5.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), opacity};
    }

    constexpr Color withAlpha(float opacity) const { return {r, g, b, opacity}; }

    constexpr Color clamped() const {
        const auto unit = [](float value) { return std::clamp(value, 0.F, 1.F); };
        return {unit(r), unit(g), unit(b), unit(a)};
    }

    // A share of 0 gives this color and 1 the other; a share outside that range goes past them.
    constexpr Color mixed(Color other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }

    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

} // namespace vorbela

#pragma once

#include <cmath>
#include <numbers>

namespace vorbela {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A point, an offset or a size. X grows to the right and y downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// The unit vector `degrees` clockwise from the x axis.
inline Vec2 direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

/// An upright rectangle, given by its top-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }
    static constexpr Rect around(Vec2 center, Vec2 size) { return at(center - size / 2, size); }

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 topLeft() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return pointAt({0.5F, 0.5F}); }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 pointAt(Vec2 fractions) const { return topLeft() + size() * fractions; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// Larger by `margin` on every side.
    constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform from(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// A map that flattens the plane has no inverse: it gives one that sends every point far away.
    Transform inverse() const;
    /// How much longer a line gets, on average.
    float magnification() const { return (xAxis.length() + yAxis.length()) / 2; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    constexpr bool operator==(const Transform&) const = default;
};

} // namespace vorbela

/*
 * Combines rectangles through their corners, and builds, applies and inverts affine maps held as
 * two axis vectors and an origin.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace vorbela {

Rect Rect::united(const Rect& other) const {
    const Vec2 corner{std::min(x, other.x), std::min(y, other.y)};
    return at(corner, Vec2{std::max(right(), other.right()), std::max(bottom(), other.bottom())} - corner);
}

Rect Rect::intersected(const Rect& other) const {
    const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
    // Rectangles that lie apart would give a negative size; it becomes 0, so the result counts as
    // empty.
    return at(corner, {std::max(0.F, std::min(right(), other.right()) - corner.x),
                       std::max(0.F, std::min(bottom(), other.bottom()) - corner.y)});
}

Transform Transform::from(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 across = degrees == 0 ? Vec2{1, 0} : direction(degrees);
    // A turn by 90 degrees with a scale of {2, 3} gives axes near {0, 2} and {-3, 0}.
    return {across * scale.x, Vec2{-across.y, across.x} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values, since a turned or mirrored axis would otherwise shrink the size.
    const Vec2 size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                    std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
    return Rect::around(apply(rect.center()), size);
}

Transform Transform::inverse() const {
    constexpr Vec2 FAR_AWAY{1e9F, 1e9F};
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) {
        return {{}, {}, FAR_AWAY};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the finished axes and an origin still at zero: a map of x to 2x + 10 inverts to 0.5x -
    // 5.
    result.origin = -result.apply(origin);
    return result;
}

} // namespace vorbela

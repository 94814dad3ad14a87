#include "ui/widgets/Arc.h"

#include <algorithm>

namespace vorbela {

Arc::Arc(Runtime& runtime, float start, float sweep, float radius, Color fill)
    : Polygon(runtime, {}, fill), start_(start), radius_(radius) {
    rotation = -90;
    setSweep(sweep);
}

void Arc::setSweep(float sweep) {
    // The centre, then a rim point for each whole degree that the sweep reaches.
    const int end = static_cast<int>(std::clamp(sweep, 0.F, 360.F));
    std::vector<Vec2> points{{0, 0}};
    points.reserve(static_cast<std::size_t>(end) + 2);
    for (int degree = 0; degree <= end; ++degree) {
        points.push_back(direction(start_ + static_cast<float>(degree)) * radius_);
    }
    setPoints(std::move(points));
}

} // namespace vorbela

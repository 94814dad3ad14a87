#include "ui/widgets/Arc.h"

#include <algorithm>

namespace vorbela {

Arc::Arc(Runtime& runtime, float start, float sweep, float radius, Color fill)
    : Polygon(runtime, {}, fill), start_(start), radius_(radius) {
    rotation = -90;
    setSweep(sweep);
}

void Arc::setSweep(float sweep) {
    // At our sizes a rim point every few degrees is already round to the eye.
    constexpr int STEP = 5;
    const int end = static_cast<int>(std::clamp(sweep, 0.F, 360.F));
    std::vector<Vec2> points{{0, 0}};
    for (int degree = 0; degree < end + STEP; degree += STEP) {
        points.push_back(direction(start_ + static_cast<float>(std::min(degree, end))) * radius_);
    }
    setPoints(std::move(points));
}

} // namespace vorbela

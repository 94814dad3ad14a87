#pragma once

#include "platform/display/Shapes.h"

namespace vorbela {

/// A sector of a disc around its position, growing clockwise from twelve o'clock.
class Arc : public Polygon {
public:
    /// Angles are degrees.
    Arc(Runtime& runtime, float start = 0, float sweep = 90, float radius = 100, Color fill = WHITE);

    void setSweep(float sweep);

private:
    float start_;
    float radius_;
};

} // namespace vorbela

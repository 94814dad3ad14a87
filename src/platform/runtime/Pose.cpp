/*
 * Works on optional properties one by one, so a property that either pose lacks is left out of the
 * mix.
 */
#include "platform/runtime/Pose.h"

#include <array>

namespace vorbela {

Pose Pose::spelledOut() const {
    Pose result = *this;
    result.scale.reset();
    // An axis's own scale wins over the shared one: scale 2 with xScale 3 gives 3 and 2.
    result.xScale = xScale ? xScale : scale;
    result.yScale = yScale ? yScale : scale;
    return result;
}

Pose Pose::towards(const Pose& target, float progress) const {
    static constexpr std::array PROPERTIES{&Pose::x,      &Pose::y,      &Pose::scale,
                                           &Pose::xScale, &Pose::yScale, &Pose::rotation,
                                           &Pose::alpha,  &Pose::width,  &Pose::height};
    Pose result;
    for (const auto property : PROPERTIES) {
        const auto& from = this->*property;
        const auto& to = target.*property;
        // From 10 to 20 at progress 0.25: 7.5 + 5 = 12.5.
        if (from && to) {
            // Written so that a progress of 1 gives the target exactly.
            result.*property = *from * (1 - progress) + *to * progress;
        }
    }
    return result;
}

} // namespace vorbela

/*
 * Computes easing curves as plain functions of progress. The quad, expo and back curves are
 * written out in their `in` form, and two helpers derive the others from it by mirroring it in
 * time and value or by joining both halves.
 */
#include "platform/runtime/Easing.h"

#include <cmath>
#include <numbers>

namespace vorbela::easing {
namespace {

float reversed(Easing in, float t) {
    return 1 - in(1 - t);
}

float inThenOut(Easing in, float t) {
    // With `inQuad`, 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float linear(float t) {
    return t;
}

float inQuad(float t) {
    return t * t;
}

float outQuad(float t) {
    return reversed(inQuad, t);
}

float inOutQuad(float t) {
    return inThenOut(inQuad, t);
}

float inExpo(float t) {
    // The formula alone would start at about 0.001 instead of 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float outExpo(float t) {
    return reversed(inExpo, t);
}

float inOutExpo(float t) {
    return inThenOut(inExpo, t);
}

float inBack(float t) {
    constexpr float OVERSHOOT = 1.70158F; // a tenth of the way
    return t * t * (t + OVERSHOOT * (t - 1));
}

float outBack(float t) {
    return reversed(inBack, t);
}

float outBounce(float t) {
    // A fall, then three hops, each half as long and a quarter as high as the one before.
    const float time = t * 2.75F;
    if (time < 1) {
        return time * time;
    }
    const float half = time < 2 ? 0.5F : time < 2.5F ? 0.25F : 0.125F;
    // Distance from the middle of the hop: t = 0.5 gives time 1.375, a peak at 1.5 and a result of
    // about 0.766.
    const float fromPeak = time - (3 - 3 * half);
    return 1 - half * half + fromPeak * fromPeak;
}

float outElastic(float t) {
    constexpr float PERIOD = 0.3F;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / PERIOD);
}

float thereAndBack(float t) {
    return 1 - std::abs(1 - 2 * t);
}

} // namespace vorbela::easing

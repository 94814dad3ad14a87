#pragma once

namespace vorbela {

/// Maps the share of time that has passed, from 0 to 1, to the share of the way that is done.
using Easing = float (*)(float);

namespace easing {

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);
/// Draws back before it starts.
float inBack(float t);
/// Overshoots, then settles.
float outBack(float t);
float outBounce(float t);
float outElastic(float t);
/// Goes all the way and returns.
float thereAndBack(float t);

} // namespace easing
} // namespace vorbela

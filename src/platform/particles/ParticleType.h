#pragma once

#include "platform/display/ImageSheet.h"

namespace vorbela {

/// A starting value, to which each particle adds up to `variation`.
struct Varied {
    float base = 0;
    float variation = 0;
};

/// How one kind of particle looks and moves. It starts in any direction and at any rotation. Rates are per
/// second.
struct ParticleType {
    Picture picture;
    Vec2 size;
    Color color = WHITE;
    Blend blend = Blend::Normal;

    /// Particles are born on a ring around the emitter.
    float ringRadius = 0;
    /// In points.
    Varied speed;
    /// How strongly it is pulled down, 1 being a brisk fall.
    float weight = 0;
    /// In degrees.
    float rotationSpeed = 0;

    Varied alpha{1};
    float fadeInSpeed = 0;
    /// Negative. It takes the place of `fadeInSpeed` after the delay.
    float fadeOutSpeed = 0;
    std::optional<Duration> fadeOutDelay;

    Varied scale{1};
    float scaleSpeed = 0;
    float maxScale = 10;

    /// Absent: it lives until it is cleared.
    std::optional<Duration> lifetime;
    bool diesOffScreen = false;
};

} // namespace vorbela

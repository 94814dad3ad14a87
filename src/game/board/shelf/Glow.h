/*
 * Ties a particle emitter to one switch, setLit, which starts or stops it in the particle system
 * given at construction.
 */
#pragma once

#include "platform/particles/ParticleSystem.h"

namespace vorbela::board {

/// The yellow flares behind a power-up that is chosen.
class Glow : public ParticleEmitter {
public:
    Glow(Runtime& runtime, ParticleSystem& particles, float flareSize)
        : ParticleEmitter(runtime,
                          {.picture = Picture::load(runtime, {"images/flare.png"}),
                           .size = {flareSize, flareSize},
                           .color = {1, 1, 0},
                           .rotationSpeed = 10,
                           .fadeInSpeed = 0.2F,
                           .scale = {2},
                           .maxScale = 3},
                          {.perSecond = 60, .duration = 100ms}),
          particles_(particles) {}

    // Stops in both cases, so that lighting a glow twice begins it afresh instead of starting a
    // running emitter.
    void setLit(bool lit) {
        stop();
        if (lit) {
            particles_.start(*this);
        }
    }

private:
    // Not owned; it must be there for as long as setLit may be called.
    ParticleSystem& particles_;
};

} // namespace vorbela::board

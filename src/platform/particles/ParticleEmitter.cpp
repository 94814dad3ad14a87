/*
 * Emits particles for a limited time and moves them until they die. `restart` sets the clock
 * `sinceStart_`, which runs only while particles are still due; each `update` moves the living,
 * drops the dead, emits new ones and may at last remove the emitter. Particles are plain values in
 * the emitter's own coordinates, so they follow when it moves, turns or scales.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>

namespace vorbela {
namespace {

/// In points per second squared, for a weight of 1.
constexpr float GRAVITY = 300;

} // namespace

ParticleEmitter::ParticleEmitter(Runtime& runtime, ParticleType type, const Emission& emission)
    : Node(runtime), type_(std::move(type)), emission_(emission) {
    blend = type_.blend;
}

// Also drops the particles in flight, whereas `restart` leaves them be.
void ParticleEmitter::stop() {
    sinceStart_.reset();
    particles_.clear();
}

void ParticleEmitter::draw(const Canvas& canvas) const {
    Canvas own = canvas;
    for (const Particle& particle : particles_) {
        own.transform = canvas.transform * Transform::from(particle.position, particle.rotation,
                                                           {particle.scale, particle.scale});
        type_.picture.draw(own, Rect::around({}, type_.size), {type_.color.withAlpha(particle.alpha)});
    }
}

void ParticleEmitter::restart() {
    sinceStart_ = Duration::zero();
    emitted_ = 0;
}

void ParticleEmitter::update(Duration elapsed) {
    if (!particles_.empty()) {
        // Brings the visible screen into the emitter's coordinates, in which the particles'
        // positions are kept.
        const Rect screen = toScreen().inverse().apply(runtime().screen().visible);
        for (Particle& particle : particles_) {
            move(particle, elapsed);
        }
        std::erase_if(particles_, [&](const Particle& particle) {
            return (type_.lifetime && particle.age >= *type_.lifetime) ||
                   (type_.diesOffScreen && !screen.contains(particle.position));
        });
    }
    // Comes after the moving, so a new particle is first drawn where it was born.
    if (sinceStart_) {
        emit(elapsed);
    }
    if (emission_.removesEmitter && !isBusy()) {
        remove();
    }
}

void ParticleEmitter::emit(Duration elapsed) {
    // Negative during the delay, which makes nothing due, and capped so that a long frame emits no
    // surplus.
    const Duration emitting = std::min((*sinceStart_ += elapsed) - emission_.delay, emission_.duration);
    // Counts from the total time, so rounding errors do not add up over frames. At 10 per second
    // and a delay of 0.5 s, 3 are due 0.8 s after the start.
    for (const long due = std::lround(toSeconds(emitting) * emission_.perSecond); emitted_ < due;
         ++emitted_) {
        particles_.push_back(newParticle());
    }
    if (emitting == emission_.duration) {
        sinceStart_.reset();
    }
}

ParticleEmitter::Particle ParticleEmitter::newParticle() const {
    Random& random = runtime().random();
    const auto draw = [&random](Varied value) { return value.base + value.variation * random.fraction(); };
    // Place and velocity share one direction, so particles leave the ring straight outwards, or
    // head inwards if the speed is negative.
    const Vec2 outwards = direction(360 * random.fraction());
    return {.position = outwards * type_.ringRadius,
            .velocity = outwards * draw(type_.speed),
            .rotation = 360 * random.fraction(),
            .alpha = draw(type_.alpha),
            .scale = draw(type_.scale)};
}

void ParticleEmitter::move(Particle& particle, Duration elapsed) const {
    const float seconds = toSeconds(elapsed);
    const bool fadesOut = type_.fadeOutDelay && particle.age >= *type_.fadeOutDelay;
    particle.age += elapsed;
    // y grows downwards, so a negative weight rises. A weight of 1 adds 30 to the speed in 0.1 s,
    // and the position already uses the new speed.
    particle.velocity.y += type_.weight * GRAVITY * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation = std::fmod(particle.rotation + type_.rotationSpeed * seconds, 360.F);
    // Either speed is added, so fading out takes a negative `fadeOutSpeed`.
    particle.alpha =
        std::clamp(particle.alpha + (fadesOut ? type_.fadeOutSpeed : type_.fadeInSpeed) * seconds, 0.F, 1.F);
    particle.scale = std::min(particle.scale + type_.scaleSpeed * seconds, type_.maxScale);
}

} // namespace vorbela

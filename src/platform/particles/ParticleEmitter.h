#pragma once

#include "platform/display/Node.h"
#include "platform/particles/ParticleType.h"

namespace vorbela {

/// One burst of particles.
struct Emission {
    float perSecond = 0;
    Duration duration{};
    Duration delay{};
    /// The emitter goes when its last particle has died.
    bool removesEmitter = false;
};

/// Gives off particles and draws them, in its own coordinates. It takes no touches. A `ParticleSystem` starts
/// it.
class ParticleEmitter : public Node {
public:
    ParticleEmitter(Runtime& runtime, ParticleType type, const Emission& emission);

    /// Ends the emission and clears its particles.
    void stop();
    std::size_t particleCount() const { return particles_.size(); }

protected:
    void draw(const Canvas& canvas) const override;

private:
    friend class ParticleSystem;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float alpha;
        float scale;
        Duration age{};
    };

    void restart();
    void update(Duration elapsed);
    bool isBusy() const { return sinceStart_ || !particles_.empty(); }
    void emit(Duration elapsed);
    Particle newParticle() const;
    void move(Particle& particle, Duration elapsed) const;

    ParticleType type_;
    Emission emission_;
    std::vector<Particle> particles_;
    /// Present while the burst lasts.
    std::optional<Duration> sinceStart_;
    int emitted_ = 0;
};

} // namespace vorbela

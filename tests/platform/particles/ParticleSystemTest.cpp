/*
 * Checks when particles are born, move and vanish, and that the runtime has nothing left to wait
 * for afterwards. Emitters are put on the stage and handed to a ParticleSystem, which moves them
 * with the clock once automatic updates have been started.
 */
#include "platform/particles/ParticleSystem.h"

#include "support/FakeHost.h"

namespace vorbela {
namespace {

struct Particles : testing::Test, FakeHost {
    // The result does not keep the emitter alive: it turns false once the node has been removed,
    // which the burst test relies on.
    NodeRef<ParticleEmitter> start(const ParticleType& type, const Emission& emission) {
        auto& emitter = stage.scenes().addAt<ParticleEmitter>(SCREEN_CENTER, type, emission);
        particles.start(emitter);
        return emitter;
    }

    ParticleSystem particles{runtime};
};

TEST_F(Particles, ABurstComesAfterItsDelayAndLeavesNothingBehind) {
    particles.startAutoUpdate();
    EXPECT_EQ(runtime.idleTime(), std::nullopt);
    const Emission burst{.perSecond = 20, .duration = 500ms, .delay = 200ms, .removesEmitter = true};
    const auto shortLived = start({.lifetime = 1s}, burst);
    const auto fast = start({.speed = {2000}, .diesOffScreen = true}, burst);

    wait(190ms);
    EXPECT_EQ(shortLived->particleCount(), 0U);
    wait(800ms);
    // 20 a second for half a second makes 10. They are born between 200ms and 700ms and live for
    // 1s, so at 990ms all are there and by 1790ms all are gone.
    EXPECT_EQ(shortLived->particleCount(), 10U);
    // At a speed of 2000 these have left the screen long before their time, and their emitter went
    // with the last of them.
    EXPECT_FALSE(fast);
    wait(800ms);
    EXPECT_FALSE(shortLived);
    EXPECT_EQ(runtime.idleTime(), std::nullopt);
}

TEST_F(Particles, MoveOnlyBetweenTheStartOfTheUpdateAndTheCleanUp) {
    const auto glow = start({}, {.perSecond = 60, .duration = 100ms});
    // Automatic updates have not begun, so this second does not use up the emission: all 6, from
    // 60 a second for 100ms, still come later.
    wait(1s);
    EXPECT_EQ(glow->particleCount(), 0U);

    particles.startAutoUpdate();
    wait(1s);
    EXPECT_EQ(glow->particleCount(), 6U);

    particles.cleanUp();
    EXPECT_EQ(glow->particleCount(), 0U);
    EXPECT_EQ(runtime.idleTime(), std::nullopt);
}

} // namespace
} // namespace vorbela

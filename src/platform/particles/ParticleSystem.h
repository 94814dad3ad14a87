#pragma once

#include "platform/particles/ParticleEmitter.h"

namespace vorbela {

/// Moves the particles of every emitter. With none about it asks for no frames, so it may be left running.
class ParticleSystem {
public:
    explicit ParticleSystem(Runtime& runtime) : frames_(runtime) {}

    /// Until then, emitters that are started wait.
    void startAutoUpdate();
    /// Stops the update, and every emitter with it.
    void cleanUp();

    /// Begins the emitter's burst, also when it has run before.
    void start(ParticleEmitter& emitter);

private:
    void update(Duration elapsed);
    void listenIfNeeded();

    std::vector<NodeRef<ParticleEmitter>> busy_;
    Scope frames_;
    bool updating_ = false;
    bool listening_ = false;
};

} // namespace vorbela

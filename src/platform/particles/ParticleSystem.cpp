/*
 * Holds the emitters that still have work and listens for frame events just while updating is on
 * and that list is not empty. Starting, updating and cleaning up each end in `listenIfNeeded`,
 * which moves from the current state to the wanted one.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <utility>

namespace vorbela {

void ParticleSystem::startAutoUpdate() {
    updating_ = true;
    listenIfNeeded();
}

void ParticleSystem::cleanUp() {
    for (const auto& emitter : std::exchange(busy_, {})) {
        if (emitter) {
            emitter->stop();
            emitter->update({});
        }
    }
    updating_ = false;
    listenIfNeeded();
}

void ParticleSystem::start(ParticleEmitter& emitter) {
    emitter.restart();
    if (std::ranges::find(busy_, &emitter, &NodeRef<ParticleEmitter>::get) == busy_.end()) {
        busy_.emplace_back(emitter);
    }
    listenIfNeeded();
}

void ParticleSystem::update(Duration elapsed) {
    for (const auto& emitter : busy_) {
        if (emitter) {
            emitter->update(elapsed);
        }
    }
    std::erase_if(busy_, [](const auto& emitter) { return !emitter || !emitter->isBusy(); });
    listenIfNeeded();
}

void ParticleSystem::listenIfNeeded() {
    const bool needed = updating_ && !busy_.empty();
    // Without this early return, each start and each frame would drop the listener and add it
    // again.
    if (std::exchange(listening_, needed) == needed) {
        return;
    }
    frames_.clear();
    if (needed) {
        frames_.listen<FrameEvent>([this](const FrameEvent& frame) { update(frame.elapsed); });
    }
}

} // namespace vorbela

#pragma once

#include "drive/Drive.h"
#include "managers/SceneIds.h"
#include "platform/scenes/SceneManager.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace vorbela {

/// The whole game on a fresh device, past its splash advert. If it cannot start, the benchmark is skipped.
class DrivenGame {
public:
    explicit DrivenGame(benchmark::State& state)
        : drive_(Drive::start({.host = {.dataFolder = folder_.path(), .seed = 1, .startTime = MORNING}})) {
        if (drive_) {
            host().wait(5s);
        } else {
            state.SkipWithError(drive_.failure().message.c_str());
        }
    }

    explicit operator bool() const { return static_cast<bool>(drive_); }
    host::HeadlessHost& host() const { return (*drive_)->host(); }
    Context& context() const { return (*drive_)->context(); }

    /// Enters a screen, again if it is the current one, and lets its first request be answered.
    template <class Params>
    void show(SceneId<Params> id, std::type_identity_t<Params> params = {}) const {
        (*drive_)->context().scenes.goTo(id, std::move(params), SceneEffect::None);
        host().wait(FRAME_TIME);
    }

    /// Each is one update and one draw list, rasterising aside.
    void runFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            host().runtime().advance(FRAME_TIME);
            host().stage().render(list_);
        }
    }

    /// In the last frame.
    double commandCount() const { return static_cast<double>(list_.commands.size()); }

private:
    /// Leaves hours before the objective day ends.
    static constexpr Timestamp MORNING = 1'700'000'000 - 12 * 3600;

    TempFolder folder_;
    Result<std::unique_ptr<Drive>> drive_;
    DrawList list_;
};

} // namespace vorbela

#pragma once

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/EventBus.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Screen.h"

namespace vorbela {

class Graphics;

/// Raised once a frame. The host draws at full rate for as long as anyone listens.
struct FrameEvent {
    Duration elapsed;
};

/// The heartbeat that every object shares: time, chance, events and the screen. The host makes it and drives
/// it.
class Runtime {
public:
    Runtime(Graphics& graphics, Log& log, std::uint64_t seed)
        : graphics_(graphics), log_(log), random_(seed) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime() { collect(); }

    Graphics& graphics() const { return graphics_; }
    Log& log() const { return log_; }
    Random& random() { return random_; }
    EventBus& events() { return events_; }
    Scheduler& scheduler() { return scheduler_; }
    Animator& animator() { return animator_; }

    /// Game time since the start.
    Duration now() const { return scheduler_.now(); }

    const Screen& screen() const { return screen_; }
    void setScreen(const Screen& screen);

    /// One frame: timers, then transitions, then the frame event.
    void advance(Duration elapsed);
    /// How long the host may sleep if no input comes: zero while anything moves, absent when nothing is
    /// planned.
    std::optional<Duration> idleTime() const;

    /// Destroys an object after the event that is being delivered, which may still be running inside it.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
    /// Destroys what was retired. Only between events.
    void collect();

private:
    Graphics& graphics_;
    Log& log_;
    Random random_;
    Screen screen_;
    EventBus events_;
    Scheduler scheduler_;
    Animator animator_{scheduler_};
    std::vector<std::shared_ptr<void>> retired_;
};

} // namespace vorbela

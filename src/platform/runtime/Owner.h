#pragma once

#include "platform/runtime/Runtime.h"

namespace vorbela {

/// What a transition can move.
class Animated {
public:
    virtual Lifetime lifetime() const = 0;
    /// The present values of the properties that `which` names.
    virtual Pose pose(const Pose& which) const = 0;
    virtual void setPose(const Pose& pose) = 0;

protected:
    ~Animated() = default;
};

/// Whatever calls back has an owner and ends with it, so a callback never asks whether its object is still
/// there. Every display object is an owner; anything else holds a `Scope`.
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Runtime& runtime() const { return runtime_; }

    Timer after(Duration delay, std::function<void()> action);
    Timer every(Duration interval, std::function<void()> action, int times = Scheduler::FOREVER);

    template <class Event, class Listener>
    void listen(Listener listener) {
        runtime_.events().add(typeid(Event), bind([listener = std::move(listener)](const void* event) {
                                  listener(*static_cast<const Event*>(event));
                              }));
    }

    /// Calls `place` with the visible part of the screen, now and whenever the window changes.
    void followScreen(std::function<void(const Rect& visible)> place);

    /// Makes the `Callback` that a dialog, a request or another service takes.
    template <class Function>
    Bound<Function> bind(Function function) {
        return {watch(), std::move(function)};
    }

    /// Moves `subject` to `target`, from the values that it has when the delay is over. Ends with either
    /// party.
    Transition animate(Animated& subject, const Pose& target, Timing timing = {});
    /// Sets `start` at once, and moves `subject` back to the values that it had.
    Transition animateFrom(Animated& subject, const Pose& start, Timing timing = {});
    /// Fades out and in again within the timing's time, for ever.
    Transition blink(Animated& subject, Timing timing = {});
    /// Hands the eased progress, from 0 to 1, to `step` on every frame.
    Transition tween(std::function<void(float)> step, Timing timing = {});

protected:
    explicit Owner(Runtime& runtime) : runtime_(runtime) {}
    ~Owner() = default;

    Lifetime watch() const;
    /// Ends everything started so far.
    void release() { token_.reset(); }
    /// Ends everything, also what is started from now on.
    void end();

private:
    Runtime& runtime_;
    /// Made on first use: most display objects never start anything.
    mutable std::shared_ptr<const void> token_;
    bool ended_ = false;
};

/// An owner to hold as a member. What it started ends when it is cleared or destroyed.
class Scope final : public Owner {
public:
    explicit Scope(Runtime& runtime) : Owner(runtime) {}

    /// The scope can be used again afterwards.
    void clear() { release(); }
};

} // namespace vorbela

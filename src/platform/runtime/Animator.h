#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Time.h"
#include "platform/runtime/Easing.h"
#include "platform/runtime/Pose.h"
#include "platform/runtime/Scheduler.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela {

/// How a transition runs.
struct Timing {
    Duration time = 500ms;
    Duration delay{};
    Easing easing = easing::linear;
    /// Starts again at its end, for ever.
    bool repeats = false;
    /// A name under which transitions are cancelled, paused and resumed together.
    std::string tag;
    /// When the delay is over.
    std::function<void()> onStart;
    /// Not called when the transition is cancelled.
    std::function<void()> onComplete;
};

/// What a transition does, apart from when.
struct Motion {
    /// Ends the transition when it goes.
    Lifetime subject;
    Pose target;
    /// Called when the delay is over. Returns the function that takes each frame's eased progress.
    std::function<std::function<void(float)>()> begin;
};

struct TransitionState;

/// Steers one transition. The transition belongs to its owner, not to this handle; a spent or empty handle
/// does nothing.
class Transition {
public:
    Transition() = default;
    explicit Transition(const std::shared_ptr<TransitionState>& state) : state_(state) {}

    /// Neither complete nor cancelled.
    bool active() const;
    /// Leaves the object as it is now, and returns the values that it was heading for.
    Pose cancel();
    void pause();
    void resume();

private:
    std::weak_ptr<TransitionState> state_;
};

/// Runs the transitions. Start them through an `Owner`.
class Animator {
public:
    explicit Animator(const Scheduler& clock) : clock_(clock) {}

    Transition start(Lifetime owner, Motion motion, Timing timing);

    void cancel(std::string_view tag) { forTag(tag, &Transition::cancel); }
    void pause(std::string_view tag) { forTag(tag, &Transition::pause); }
    void resume(std::string_view tag) { forTag(tag, &Transition::resume); }
    /// Cancels every transition whose subject has this lifetime.
    void cancelAllOf(const Lifetime& subject);

    /// Brings every transition to the present, and calls `afterEach` after each one that completes.
    void update(const std::function<void()>& afterEach);

    /// Zero while anything moves, else the shortest delay that is left.
    std::optional<Duration> untilNextChange() const;
    std::size_t transitionCount() const;

private:
    template <class Operation>
    void forTag(std::string_view tag, Operation operation) {
        for (Transition& transition : tagged(tag)) {
            (transition.*operation)();
        }
    }

    std::vector<Transition> tagged(std::string_view tag) const;

    const Scheduler& clock_;
    std::vector<std::shared_ptr<TransitionState>> transitions_;
};

} // namespace vorbela

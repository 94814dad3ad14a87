#pragma once

#include "platform/core/Callback.h"

#include <functional>

namespace vorbela {

/// Work too long for a frame, done on a thread of its own, one piece after another, while the frames go on.
class Worker {
public:
    virtual ~Worker() = default;

    /// `work` runs away from the game's thread, so it may touch only what it alone holds until `onDone`,
    /// which comes later from the event loop. A piece whose owner has ended before it begins is dropped; one
    /// that has begun runs to its end.
    virtual void run(std::function<void()> work, Callback<> onDone) = 0;
};

} // namespace vorbela

#pragma once

#include "platform/core/Callback.h"

#include <functional>
#include <stop_token>

namespace vorbela {

/// Work too long for a frame, done on a thread of its own, one piece after another, while the frames go on.
class Worker {
public:
    /// Asks for a stop when the program ends: the piece then ends at once, and leaves nothing that it made.
    using Work = std::function<void(const std::stop_token&)>;

    virtual ~Worker() = default;

    /// `work` runs away from the game's thread, so it may touch only what it alone holds until `onDone`,
    /// which comes later from the event loop. A piece whose owner has ended before it begins is dropped; one
    /// that has begun runs to its end, or to its stop. After a stop no piece begins and none is told.
    virtual void run(Work work, Callback<> onDone) = 0;
};

} // namespace vorbela

#pragma once

#include "game/board/GameOverlay.h"
#include "game/board/model/LevelClock.h"

#include <bitset>

namespace vorbela::board {

/// Counts a level's seconds, and keeps the host's time bar in step.
class LevelTimer {
public:
    /// Why the seconds stand still. They run again when every reason is gone.
    enum class Hold { Pause, Host, Help };

    LevelTimer(Owner& owner, int levelSeconds, TimeBar& bar)
        : owner_(owner), bar_(bar), clock_{levelSeconds} {}

    /// Called at the last second, after which the timer has stopped.
    std::function<void()> onTimeUp;

    const LevelClock& clock() const { return clock_; }

    /// The next second ends a whole second from now.
    void start();
    void stop() { tick_.cancel(); }
    void setHeld(Hold reason, bool held);
    /// A timer that runs begins its second again.
    void giveBack(int seconds);

private:
    void onLevelTick();
    void followHolds();

    Owner& owner_;
    TimeBar& bar_;
    LevelClock clock_;
    Timer tick_;
    std::bitset<3> holds_;
};

} // namespace vorbela::board

/*
 * Drives the level clock and the time bar from a repeating one-second timer, which pauses while
 * any hold is set.
 */
#include "game/board/play/LevelTimer.h"

namespace vorbela::board {

void LevelTimer::start() {
    stop();
    tick_ = owner_.every(1s, [this] { onLevelTick(); });
    // A new timer starts out running, so holds that were set earlier must be applied to it.
    followHolds();
}

void LevelTimer::setHeld(Hold reason, bool held) {
    holds_.set(static_cast<std::size_t>(reason), held);
    followHolds();
}

void LevelTimer::giveBack(int seconds) {
    clock_.giveBack(seconds);
    bar_.setValue(clock_.percentElapsed(), true);
    // A stopped clock stays stopped; only a running one is restarted.
    if (tick_.pending()) {
        start();
    }
}

void LevelTimer::onLevelTick() {
    clock_.tick();
    bar_.setValue(clock_.percentElapsed(), true);
    if (clock_.isUp()) {
        stop();
        onTimeUp();
    }
}

void LevelTimer::followHolds() {
    if (holds_.any()) {
        tick_.pause();
    } else {
        tick_.resume();
    }
}

} // namespace vorbela::board

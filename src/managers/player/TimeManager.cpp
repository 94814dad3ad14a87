#include "managers/player/TimeManager.h"

#include "managers/Events.h"
#include "managers/GameManager.h"

#include <algorithm>

namespace vorbela {

using namespace GameManager;

void TimeManager::init(bool firstLaunch) {
    if (!firstLaunch) {
        refresh();
        armStep(nextUpdateInSec());
    }
}

void TimeManager::refresh() {
    // Counted from a time that a clock running fast once stamped, no life would come back until the clock
    // had caught up with it. A clock set back a little only waits that much longer.
    if (data_.getEnergyLastUpdateTime() > clock_.now() + CLOCK_AHEAD_LIMIT) {
        data_.restartEnergyCountdown();
        return;
    }
    const auto steps = static_cast<int>(secondsSinceUpdate() / ENERGY_INCREASE_INTERVAL);
    if (steps > 0) {
        data_.increaseEnergy(steps * ENERGY_INCREASE_QTY, ENERGY_MAX);
    }
}

int TimeManager::nextUpdateInSec() const {
    return static_cast<int>(std::max<std::int64_t>(ENERGY_INCREASE_INTERVAL - secondsSinceUpdate(), 0));
}

bool TimeManager::maximizeEnergy() {
    return data_.setEnergy(ENERGY_MAX);
}

bool TimeManager::addEnergyForALevel() {
    return data_.increaseEnergy(ENERGY_UNIT, ENERGY_MAX);
}

std::int64_t TimeManager::secondsSinceUpdate() const {
    // Some thirty years either way, so that no stored time and no clock overflows what is made of this.
    constexpr std::int64_t LIMIT = 1'000'000'000;
    const Timestamp now = clock_.now();
    const Timestamp anchor = data_.getEnergyLastUpdateTime().value_or(now);
    return anchor > now + CLOCK_AHEAD_LIMIT ? 0 : now - std::max(anchor, now - LIMIT);
}

void TimeManager::armStep(int seconds) {
    scope_.after(std::chrono::seconds(seconds), [this] { updateEnergyCallback(); });
}

void TimeManager::updateEnergyCallback() {
    // With the steps before it that could not be stored, which left the last step where it was. Beyond a
    // full store of them, more make no difference.
    const auto due = std::clamp<std::int64_t>(secondsSinceUpdate() / ENERGY_INCREASE_INTERVAL, 1,
                                              ENERGY_MAX / ENERGY_INCREASE_QTY);
    if (data_.increaseEnergy(static_cast<int>(due) * ENERGY_INCREASE_QTY, ENERGY_MAX)) {
        scope_.runtime().events().raise(EnergyAddedEvent{data_.getEnergy(), nextUpdateInSec()});
    }
    // A whole interval even after a failed write, which would otherwise be tried again on every frame.
    armStep(ENERGY_INCREASE_INTERVAL);
}

} // namespace vorbela

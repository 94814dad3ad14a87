#pragma once

#include "managers/player/PersistentDataManager.h"

namespace vorbela {

/// Gives energy back as time passes: one life for every half hour.
class TimeManager {
public:
    TimeManager(Runtime& runtime, const Clock& clock, PersistentDataManager& data)
        : clock_(clock), data_(data), scope_(runtime) {}

    /// Catches up and starts the chain of steps. The first run begins full, and only ever catches up.
    void init(bool firstLaunch);
    /// Adds the whole steps that have passed since the last one.
    void refresh();

    /// Never negative.
    int nextUpdateInSec() const;
    int getCurrentEnergy() const { return data_.getEnergy(); }
    bool maximizeEnergy();
    /// One life, as far as there is room for it.
    bool addEnergyForALevel();
    bool resetGame() { return data_.resetGame(); }

private:
    /// A last step further ahead than this was stamped by a clock that ran fast, and counts as now.
    static constexpr Timestamp CLOCK_AHEAD_LIMIT = Timestamp{24} * 3600;

    /// Negative for a last step up to a day ahead.
    std::int64_t secondsSinceUpdate() const;
    void armStep(int seconds);
    void updateEnergyCallback();

    const Clock& clock_;
    PersistentDataManager& data_;
    Scope scope_;
};

} // namespace vorbela

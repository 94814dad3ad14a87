#pragma once

#include "managers/objectives/ObjectiveType.h"
#include "platform/data/Database.h"
#include "platform/data/Sandbox.h"
#include "platform/runtime/Owner.h"

namespace vorbela {

/// The forerunner of `ObjectivesManager`: the counters, the database and a countdown in whole minutes.
class ObjectivesManager_old {
public:
    /// Raised on the event bus at each tick of the clock.
    struct ObjectiveEvent {
        int countdown = 0;
    };

    ObjectivesManager_old(Runtime& runtime, const Sandbox& sandbox) : sandbox_(sandbox), scope_(runtime) {}

    /// Today's type, in the wording that it had then.
    static ObjectiveType objectiveType(Counter counter);

    Counters counters;

    /// Opens the database until the application exits.
    [[nodiscard]] std::optional<Failure> init();
    const Database& db() const { return db_; }

    void onObjectiveStatusUpdateReceived(int dayNumber, int minutesLeft);
    std::optional<int> dayNumber() const { return dayNumber_; }
    std::optional<int> countdown() const { return countdown_; }

    /// Replaces a clock that runs. It stops by itself at 0.
    void startCountdownClock();
    /// Does nothing while no clock runs.
    void decreaseCountdownClock();

private:
    const Sandbox& sandbox_;
    Scope scope_;
    Database db_;
    std::optional<int> dayNumber_;
    std::optional<int> countdown_;
    Timer clock_;
};

} // namespace vorbela

/*
 * Keeps a read-only database of objectives and a countdown that loses one each minute. A status
 * update sets the day and the minutes left but starts no clock; startCountdownClock does that, and
 * each tick raises an event.
 */
#include "managers/spare/ObjectivesManager_old.h"

#include "platform/device/System.h"

#include <algorithm>

namespace vorbela {

ObjectiveType ObjectivesManager_old::objectiveType(Counter counter) {
    ObjectiveType type = typeOf(counter);
    if (counter == Counter::WonCoins) {
        type.obj = "ottenere X*100 monete";
    } else if (counter == Counter::WonMatchPrizeInThousands) {
        type.obj = "vincere una partita con montepremi > di X mila euro";
    }
    return type;
}

std::optional<Failure> ObjectivesManager_old::init() {
    auto opened = Database::open(*sandbox_.pathOf({"obiettivi/objectives.db"}), Database::Mode::ReadOnly);
    if (!opened) {
        return opened.failure();
    }
    db_ = std::move(*opened);
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        // Closes the database on exit only; other system events leave it open.
        if (event.kind == SystemEvent::Kind::Exit) {
            db_.close();
        }
    });
    return std::nullopt;
}

void ObjectivesManager_old::onObjectiveStatusUpdateReceived(int dayNumber, int minutesLeft) {
    dayNumber_ = dayNumber;
    countdown_ = minutesLeft;
}

void ObjectivesManager_old::startCountdownClock() {
    // Without this, a second start could leave two clocks counting the same minutes down.
    clock_.cancel();
    clock_ = scope_.every(1min, [this] { decreaseCountdownClock(); });
}

void ObjectivesManager_old::decreaseCountdownClock() {
    if (!clock_.pending()) {
        return;
    }
    // Never goes below 0: 5 becomes 4, while 1, 0 and an unset countdown all become 0.
    countdown_ = std::max(countdown_.value_or(0), 1) - 1;
    scope_.runtime().events().raise(ObjectiveEvent{*countdown_});
    // The event for 0 has already been raised, so listeners learn of the end before the clock
    // stops.
    if (countdown_ == 0) {
        clock_.cancel();
    }
}

} // namespace vorbela

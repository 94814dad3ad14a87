#pragma once

#include "managers/objectives/Counter.h"
#include "managers/objectives/DiamondRequest.h"
#include "managers/objectives/ObjectiveEntry.h"
#include "managers/objectives/ObjectiveFiles.h"
#include "managers/objectives/ObjectiveRules.h"
#include "platform/data/Database.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorbela {

class GameServer;
class PersistentDataManager;
struct Session;

/// Runs the daily objectives: assigns the day's, sells those of the ten days before, follows the counters of
/// play, pays the prize and ends the day.
class ObjectivesManager {
public:
    ObjectivesManager(Runtime& runtime, const Device& device, Session& session, GameServer& server,
                      PersistentDataManager& store);

    /// Reads what was saved. Once, before the first configuration request.
    void init();
    /// Why one of the objectives' files cannot serve as the files of the data folder must, if one cannot:
    /// asked at the start, before anything is opened.
    std::optional<Failure> unfitFile() const { return files_.unfitFile(); }
    /// For every configuration reply, after its player record is in the session. `objectiveDates` labels
    /// today, then the ten days before.
    void onObjectiveStatusUpdateReceived(std::int64_t currentDay, int remainingSeconds,
                                         const PerStars& diamondsForObjective,
                                         const std::vector<std::string>& objectiveDates);

    const std::optional<ObjectiveEntry>& currentObjective() const { return currentObjective_; }
    /// The objectives of the ten days before today, yesterday first.
    const std::vector<ObjectiveEntry>& movingWindow() const { return movingWindow_; }
    /// The seconds left in the objective day; 0 before the first configuration.
    int countdown() const;
    const Counters& counters() const { return counters_; }
    bool isPlayingObjectiveOfTheDay() const;

    void updateCounter(Counter counter, double delta = 1);
    void setCounter(Counter counter, double value);
    /// Counts a money token of the wheel. A value that no token has changes nothing.
    void updateCounterForTarvolinoValue(int value);

    /// Makes an entry of the window the running objective, for its cost. Too few coins show an alert.
    bool purchaseObjective(int id);

private:
    std::optional<ObjectiveEntry> getObjectiveForDay(int id) const;
    void rebuildWindow(std::int64_t currentDay, const std::vector<std::string>& dates);
    void assignObjectiveOfTheDay(std::string date);
    void checkCurrentObjective();
    void completeCurrentObjective();
    void payPrize(const Prize& prize);
    void saveCounters();
    void resetCounters();
    void setDayClock(Duration left);
    void endDay();
    void toast(std::string text, Duration duration);

    Device device_;
    PersistentDataManager& store_;
    ObjectiveFiles files_;
    DiamondRequest diamonds_;
    Database db_;
    PerStars diamondsPerStars_ = objectives::DIAMONDS_PER_STARS;
    /// The id of today's objective; absent until the first configuration.
    std::optional<int> dayNumber_;
    Duration dayEnd_{};
    Timer dayTimer_;
    Counters counters_;
    std::optional<ObjectiveEntry> currentObjective_;
    std::vector<ObjectiveEntry> movingWindow_;
    std::vector<int> playedObjectives_;
    Scope scope_;
};

} // namespace vorbela

#pragma once

#include "managers/objectives/Counter.h"
#include "managers/objectives/ObjectiveEntry.h"
#include "platform/core/Log.h"
#include "platform/core/Result.h"
#include "platform/data/Json.h"
#include "platform/data/Sandbox.h"

#include <optional>
#include <string>
#include <vector>

namespace vorbela {

/// What a reached objective pays.
struct Prize {
    /// Under which the data store pays its coins only once.
    std::string receipt;
    int coins = 0;
    int diamonds = 0;
};

/// Diamonds that the server has yet to confirm, or none once it has.
struct OwedDiamonds {
    /// What the player had when they were asked for.
    int previous = 0;
    int amount = 0;
    /// Of the prize that owes them, kept after they have arrived, so that it never owes them again.
    std::string receipt;
};

/// The objectives' JSON files in the documents folder. Each is replaced in one step, and one that cannot be
/// read counts as missing.
class ObjectiveFiles {
public:
    ObjectiveFiles(const Sandbox& sandbox, const Log& log) : sandbox_(sandbox), log_(log) {}

    std::vector<ObjectiveEntry> readObjectivesList() const;
    void writeObjectivesList(const std::vector<ObjectiveEntry>& window) const;

    std::vector<int> loadPlayedObjectives() const;
    void savePlayedObjectives(const std::vector<int>& ids) const;

    /// These two leave their argument as it is when the file is missing.
    void loadCurrentObjective(std::optional<ObjectiveEntry>& current) const;
    void loadCounters(int dayNumber, Counters& counters) const;
    /// False when it could not be stored.
    bool saveCurrentObjective(const std::optional<ObjectiveEntry>& current) const;
    void saveCounters(int dayNumber, const Counters& counters) const;

    /// Takes the place of the running objective, so that one write both ends it and records what it earned.
    /// The next `saveCurrentObjective` removes it.
    void saveEarnedPrize(const Prize& prize) const;
    std::optional<Prize> loadEarnedPrize() const;

    void saveOwedDiamonds(const std::optional<OwedDiamonds>& owed) const;
    std::optional<OwedDiamonds> loadOwedDiamonds() const;

    /// The first of these files that cannot serve as the files of the data folder must, and why.
    std::optional<Failure> unfitFile() const;

private:
    /// Null when the file is missing.
    Json read(const std::string& name) const;
    bool write(const std::string& name, const Json& content) const;

    const Sandbox& sandbox_;
    const Log& log_;
};

} // namespace vorbela

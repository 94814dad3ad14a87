#pragma once

#include "managers/player/SettingsStore.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorbela {

/// Energy becomes energy + `add`, held between `low` and `high`. One after another, such changes are again
/// one of them, so that any number of them keep in one.
struct EnergyChange {
    /// Far beyond any energy, and far from overflowing whatever is added to them.
    static constexpr std::int64_t NO_LOW = -(std::int64_t{1} << 50);
    static constexpr std::int64_t NO_HIGH = std::int64_t{1} << 50;

    std::int64_t add = 0;
    std::int64_t low = NO_LOW;
    std::int64_t high = NO_HIGH;

    std::int64_t appliedTo(std::int64_t energy) const;
    /// This change, then `next`.
    EnergyChange then(const EnergyChange& next) const;
    bool operator==(const EnergyChange&) const = default;
};

/// What an operation changes in the player's save, made whole or not at all.
struct Change {
    std::int64_t coins = 0;
    std::optional<EnergyChange> energy;
    /// The time of the last energy step.
    std::optional<Timestamp> energyStamp;
    std::vector<SettingEntry> settings;
    /// Named properties, such as the receipt of a payment.
    std::vector<std::pair<std::string, std::int64_t>> properties;

    /// This change, then `next`.
    void append(const Change& next);
    std::optional<std::int64_t> property(std::string_view name) const;
};

/// The changes that could not be stored in the save when they were made, as one change, kept beside the save
/// until they can be. Each batch has a number of its own, which the save keeps once it holds the batch, so
/// that it never takes the batch twice.
struct UnsavedChanges {
    std::int64_t batch = 0;
    Change change;

    std::string dump() const;
    /// Absent for a text that is not such a record, damaged or another program's.
    static std::optional<UnsavedChanges> parse(std::string_view text);
};

} // namespace vorbela

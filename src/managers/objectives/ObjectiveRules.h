#pragma once

#include "managers/objectives/Counter.h"
#include "managers/objectives/ObjectiveEntry.h"

#include <array>
#include <cstdint>
#include <optional>

/// The rules of the daily objectives, on plain values.
namespace vorbela::objectives {

/// Ids run from 1 to this, and then repeat.
inline constexpr int OBJECTIVE_CYCLE = 500;
/// How many past days' objectives are on sale.
inline constexpr int WINDOW_DAYS = 10;

/// A difficulty above these earns the second and the third star.
inline constexpr std::array STAR_THRESHOLDS{10.0, 15.5};
inline constexpr PerStars OBJECTIVE_COSTS{50, 75, 100};
inline constexpr PerStars OBJECTIVE_PRIZES{75, 150, 300};
/// Until the server says otherwise.
inline constexpr PerStars DIAMONDS_PER_STARS{0, 1, 2};

constexpr int starsFor(double difficulty) {
    return difficulty > STAR_THRESHOLDS[1] ? 3 : difficulty > STAR_THRESHOLDS[0] ? 2 : 1;
}

constexpr int forStars(const PerStars& table, int stars) {
    return table.at(static_cast<std::size_t>(stars - 1));
}

/// The objective of the day that lies `daysAgo` before the server's day number.
int idOfDay(std::int64_t day, int daysAgo = 0);

/// Absent for a value that no money token has.
std::optional<Counter> counterOfToken(int value);

/// Its types exist and its targets are above 0. The rules below take no other.
bool isSound(const Objective& objective);

ObjectiveDescription describe(const Objective& objective, const PerStars& diamonds);

/// Brings both percentages up to the counters. True when one of them has changed to a value above 0.
bool updateProgress(Objective& objective, const Counters& counters);

bool isReached(const Objective& objective);

} // namespace vorbela::objectives

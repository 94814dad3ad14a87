#pragma once

#include "managers/objectives/Counter.h"

#include <array>
#include <optional>
#include <string>

namespace vorbela {

/// A number for each of one, two and three stars.
using PerStars = std::array<int, 3>;

/// Two goals, each a counter with its target, and how far the player has come.
struct Objective {
    int id = 0;
    Counter obj1{};
    Counter obj2{};
    int value1 = 0;
    int value2 = 0;
    double diff = 0;
    /// From 0 to 100. Absent until the objective is first checked against the counters.
    std::optional<int> percentage1;
    std::optional<int> percentage2;
};

/// What the screens show of an objective.
struct ObjectiveDescription {
    std::string obj1Desc;
    std::string obj2Desc;
    int value1 = 0;
    int value2 = 0;
    /// From 1 to 3.
    int stars = 1;
    /// In coins, as is the prize.
    int cost = 0;
    int prize = 0;
    int prizeDiamonds = 0;
};

/// The objective of one day: today's, or one of the ten before.
struct ObjectiveEntry {
    Objective data;
    ObjectiveDescription description;
    /// The day's date, as the server writes it.
    std::string day;
    /// How many days ago it was the objective of the day; 0 for today's.
    int order = 0;
    /// It has been bought.
    bool played = false;

    int id() const { return data.id; }
};

} // namespace vorbela

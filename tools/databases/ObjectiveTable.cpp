#include "databases/ObjectiveTable.h"

#include "managers/objectives/ObjectiveRules.h"
#include "managers/objectives/ObjectiveType.h"
#include "platform/core/Random.h"
#include "utilities/utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace vorbela::databases {
namespace {

/// Saved games know objectives by their ids, so this never changes.
constexpr std::uint64_t SEED = 1;

constexpr std::string_view SCHEMA = "CREATE TABLE OBJECTIVES (id INTEGER PRIMARY KEY, obj1 INTEGER, "
                                    "obj2 INTEGER, value1 INTEGER, value2 INTEGER, diff REAL)";

/// The stars take turns, so the store always has some of each. Three are rarer, as the pairs that earn them
/// are.
constexpr std::array STARS_IN_TURN{1, 2, 1, 2, 3};

std::vector<std::pair<Counter, int>> allGoals() {
    std::vector<std::pair<Counter, int>> goals;
    for (int number = 1; number <= COUNTER_COUNT; ++number) {
        for (const int target : typeOf(Counter(number)).values) {
            goals.emplace_back(Counter(number), target);
        }
    }
    return goals;
}

/// In exact tenths, so that no rounding error tips an objective over a star's threshold.
double difficulty(const Objective& objective) {
    const double sum =
        typeOf(objective.obj1).diff * objective.value1 + typeOf(objective.obj2).diff * objective.value2;
    return std::round(sum * 10) / 10;
}

/// Every pair of goals that go together, by its stars.
std::map<int, std::vector<Objective>> candidates() {
    const auto goals = allGoals();
    std::map<int, std::vector<Objective>> byStars;
    for (const auto& [obj1, value1] : goals) {
        for (const auto& [obj2, value2] : goals) {
            if (obj1 < obj2 && std::ranges::count(typeOf(obj1).exclude, static_cast<int>(obj2)) == 0) {
                Objective objective{.obj1 = obj1, .obj2 = obj2, .value1 = value1, .value2 = value2};
                objective.diff = difficulty(objective);
                byStars[objectives::starsFor(objective.diff)].push_back(objective);
            }
        }
    }
    return byStars;
}

bool insert(Database& db, int id, const Objective& objective) {
    return db.run("INSERT INTO OBJECTIVES VALUES (?, ?, ?, ?, ?, ?)",
                  {id, static_cast<int>(objective.obj1), static_cast<int>(objective.obj2), objective.value1,
                   objective.value2, objective.diff});
}

bool insertObjectives(Database& db) {
    Random random(SEED);
    auto unused = candidates();
    for (auto& [stars, list] : unused) {
        utils::shuffle(list, random);
    }
    for (int id = 1; id <= objectives::OBJECTIVE_CYCLE; ++id) {
        auto& list = unused[STARS_IN_TURN[static_cast<std::size_t>(id - 1) % STARS_IN_TURN.size()]];
        if (list.empty() || !insert(db, id, list.back())) {
            return false;
        }
        list.pop_back();
    }
    return true;
}

} // namespace

bool writeObjectives(Database& db) {
    return db.transaction([&db] { return db.run(SCHEMA) && insertObjectives(db); });
}

} // namespace vorbela::databases

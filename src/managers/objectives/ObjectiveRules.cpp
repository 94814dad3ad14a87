/*
 * Works out which objective belongs to a day, what it shows and pays, and how far the counters
 * have brought it. An objective has to pass `isSound` before it goes to `describe` or
 * `updateProgress`, which rely on existing counters and targets above 0. `isReached` reads only
 * the stored percentages, so it is as fresh as the last `updateProgress`.
 */
#include "managers/objectives/ObjectiveRules.h"

#include "managers/objectives/ObjectiveType.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vorbela::objectives {
namespace {

constexpr int REACHED = 100;
/// Coins are counted in hundredths, whose sum can fall a hair short of the exact one.
constexpr double ROUNDING_SLACK = 1e-6;

constexpr std::pair<int, Counter> TOKENS[] = {
    {150'000, Counter::GotTarvolino150k}, {75'000, Counter::GotTarvolino75k},
    {50'000, Counter::GotTarvolino50k},   {40'000, Counter::GotTarvolino40k},
    {30'000, Counter::GotTarvolino30k},   {25'000, Counter::GotTarvolino25k},
    {20'000, Counter::GotTarvolino20k},   {15'000, Counter::GotTarvolino15k},
    {10'000, Counter::GotTarvolino10k},   {1'000, Counter::GotTarvolino1k}};

std::string goalText(Counter counter, int target) {
    const ObjectiveType& type = typeOf(counter);
    std::string text(type.desc);
    // Only the first "X" gives way to the target, which is followed by the ending for one or for
    // more.
    if (const auto at = text.find('X'); at != std::string::npos) {
        text.replace(at, 1, fmt::format("{}{}", target, target == 1 ? type.oneX : type.moreX));
    }
    return text;
}

int percentage(Counter counter, int target, const Counters& counters) {
    // This goal has no halfway: the last pot must exceed the target, and one that equals it still
    // gives 0.
    if (counter == Counter::WonMatchPrizeInThousands) {
        return counters[counter] > target ? REACHED : 0;
    }
    // With 1 of 3 the share is 33.33 and is cut to 33. Without the slack, a sum just below the
    // target would be cut to 99 and never count as reached.
    const double share = counters[counter] * REACHED / target + ROUNDING_SLACK;
    return static_cast<int>(std::clamp<double>(share, 0, REACHED));
}

bool advance(std::optional<int>& progress, int now) {
    // A first check that gives 0 is stored but is not reported as progress.
    return std::exchange(progress, now) != now && now > 0;
}

} // namespace

int idOfDay(std::int64_t day, int daysAgo) {
    // Day 1 gives id 1. The day before it gives a remainder of -1, which adding one cycle turns
    // into the last id.
    const auto remainder = static_cast<int>((day % OBJECTIVE_CYCLE - daysAgo - 1) % OBJECTIVE_CYCLE);
    return (remainder + OBJECTIVE_CYCLE) % OBJECTIVE_CYCLE + 1;
}

std::optional<Counter> counterOfToken(int value) {
    const auto* token = std::ranges::find(TOKENS, value, &std::pair<int, Counter>::first);
    return token == std::end(TOKENS) ? std::nullopt : std::optional(token->second);
}

bool isSound(const Objective& objective) {
    // Number 0 wraps round to a huge unsigned index, so this one comparison turns down numbers on
    // both sides of the range.
    const auto exists = [](Counter counter) { return indexOf(counter) < COUNTER_COUNT; };
    return exists(objective.obj1) && exists(objective.obj2) && objective.value1 > 0 && objective.value2 > 0;
}

ObjectiveDescription describe(const Objective& objective, const PerStars& diamonds) {
    const int stars = starsFor(objective.diff);
    return {.obj1Desc = goalText(objective.obj1, objective.value1),
            .obj2Desc = goalText(objective.obj2, objective.value2),
            .value1 = objective.value1,
            .value2 = objective.value2,
            .stars = stars,
            .cost = forStars(OBJECTIVE_COSTS, stars),
            .prize = forStars(OBJECTIVE_PRIZES, stars),
            .prizeDiamonds = forStars(diamonds, stars)};
}

bool updateProgress(Objective& objective, const Counters& counters) {
    // Both are worked out before the `||`, which would otherwise skip the second percentage
    // whenever the first had moved.
    const bool first = advance(objective.percentage1, percentage(objective.obj1, objective.value1, counters));
    const bool second =
        advance(objective.percentage2, percentage(objective.obj2, objective.value2, counters));
    return first || second;
}

bool isReached(const Objective& objective) {
    return objective.percentage1 == REACHED && objective.percentage2 == REACHED;
}

} // namespace vorbela::objectives

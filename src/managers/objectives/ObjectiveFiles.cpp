/*
 * Turns the state of the objectives into JSON and back, with a separate counters file for each
 * day. Loads go through `read`, which gives null for a file that is missing or does not parse, and
 * the members looked up in it then fall back to zero, empty or absent values. The running
 * objective and an earned prize share one file and are told apart by their members, so saving
 * either one replaces the other. Descriptions are built anew from the objective on loading, apart
 * from their diamonds.
 */
#include "managers/objectives/ObjectiveFiles.h"

#include "managers/objectives/ObjectiveRules.h"
#include "managers/objectives/ObjectiveType.h"

#include <fmt/core.h>

#include "platform/data/Files.h"

#include <algorithm>
#include <filesystem>

namespace vorbela {
namespace {

constexpr auto WINDOW_FILE = "objectivesList.json";
constexpr auto PLAYED_FILE = "playedObjectives.json";
constexpr auto CURRENT_FILE = "currentObjective.json";
constexpr auto DIAMONDS_FILE = "pendingDiamonds.json";

constexpr std::string_view COUNTERS_PREFIX = "counters_";
constexpr std::string_view COUNTERS_SUFFIX = ".json";

std::string countersFile(int dayNumber) {
    return fmt::format("{}{}{}", COUNTERS_PREFIX, dayNumber, COUNTERS_SUFFIX);
}

// Whatever does not read as a small whole number becomes 0. For a counter or a target that is a
// value which `isSound` turns down.
int whole(const Json& json) {
    return json.smallInteger().value_or(0);
}

/// A whole number is written without a decimal point.
Json numberJson(double value) {
    const auto exact = Json(value).integer();
    return exact ? Json(*exact) : Json(value);
}

Json toJson(const Objective& objective) {
    Json json = Json::Object{{"id", objective.id},
                             {"obj1", static_cast<int>(objective.obj1)},
                             {"obj2", static_cast<int>(objective.obj2)},
                             {"value1", objective.value1},
                             {"value2", objective.value2},
                             {"diff", numberJson(objective.diff)}};
    // `updateProgress` sets both at once. An objective that was never checked is saved without
    // them, and so reads back as unchecked and not as 0 per cent.
    if (objective.percentage1 && objective.percentage2) {
        json.set("percentage1", objective.percentage1);
        json.set("percentage2", objective.percentage2);
    }
    return json;
}

Json toJson(const ObjectiveDescription& description) {
    return Json::Object{{"obj1Desc", description.obj1Desc}, {"obj2Desc", description.obj2Desc},
                        {"value1", description.value1},     {"value2", description.value2},
                        {"stars", description.stars},       {"cost", description.cost},
                        {"prize", description.prize},       {"prizeDiamonds", description.prizeDiamonds}};
}

Json toJson(const ObjectiveEntry& entry) {
    Json json = Json::Object{
        {"data", toJson(entry.data)}, {"description", toJson(entry.description)}, {"day", entry.day}};
    // Today's entry has order 0 and goes without these members; their absence reads back as 0. The
    // id here repeats the one in `data`, which is the one that `readEntry` uses.
    if (entry.order > 0) {
        json.set("order", entry.order);
        json.set("id", entry.id());
        json.set("played", entry.played ? 1 : 0);
    }
    return json;
}

Objective readObjective(const Json& json) {
    return {.id = whole(json["id"]),
            .obj1 = Counter(whole(json["obj1"])),
            .obj2 = Counter(whole(json["obj2"])),
            .value1 = whole(json["value1"]),
            .value2 = whole(json["value2"]),
            .diff = json["diff"].number().value_or(0),
            .percentage1 = json["percentage1"].smallInteger(),
            .percentage2 = json["percentage2"].smallInteger()};
}

std::optional<ObjectiveEntry> readEntry(const Json& json) {
    const Objective objective = readObjective(json["data"]);
    // Has to come before `describe`, which looks up the type of both counters: a number outside 1
    // to 24 has none. It also keeps out a target of 0, by which `percentage` would divide.
    if (!objectives::isSound(objective)) {
        return std::nullopt;
    }
    // Only the diamonds of a description do not follow from its objective.
    const int diamonds = whole(json["description"]["prizeDiamonds"]);
    // The saved figure is already the one for this objective's stars, so it is given for one, two
    // and three stars alike, and `describe` picks it whichever applies.
    return ObjectiveEntry{.data = objective,
                          .description = objectives::describe(objective, {diamonds, diamonds, diamonds}),
                          .day = json["day"].text().value_or(""),
                          .order = whole(json["order"]),
                          .played = whole(json["played"]) > 0};
}

} // namespace

std::vector<ObjectiveEntry> ObjectiveFiles::readObjectivesList() const {
    const Json saved = read(WINDOW_FILE);
    std::vector<ObjectiveEntry> window;
    for (const Json& item : saved.items()) {
        // An unsound entry is left out by itself; the others keep their order.
        if (auto entry = readEntry(item)) {
            window.push_back(std::move(*entry));
        }
    }
    return window;
}

void ObjectiveFiles::writeObjectivesList(const std::vector<ObjectiveEntry>& window) const {
    Json::Array items;
    for (const ObjectiveEntry& entry : window) {
        items.push_back(toJson(entry));
    }
    write(WINDOW_FILE, std::move(items));
}

std::vector<int> ObjectiveFiles::loadPlayedObjectives() const {
    const Json saved = read(PLAYED_FILE);
    std::vector<int> ids;
    for (const Json& item : saved.items()) {
        // An item that is no whole number stays in the list as 0 and is not dropped.
        ids.push_back(whole(item));
    }
    return ids;
}

void ObjectiveFiles::savePlayedObjectives(const std::vector<int>& ids) const {
    write(PLAYED_FILE, Json::listOf(ids));
}

void ObjectiveFiles::loadCurrentObjective(std::optional<ObjectiveEntry>& current) const {
    if (const Json saved = read(CURRENT_FILE); !saved.isNull()) {
        // Any file that parses to something other than null replaces `current`, even with nothing.
        // The empty object that stands for no objective, and an earned prize, have no `data`, so
        // both leave it without a value.
        current = readEntry(saved);
    }
}

void ObjectiveFiles::loadCounters(int dayNumber, Counters& counters) const {
    if (const Json saved = read(countersFile(dayNumber)); saved.isObject()) {
        for (int number = 1; number <= COUNTER_COUNT; ++number) {
            const Counter counter{number};
            // A counter that the file lacks is set to 0 and does not keep its earlier value, so a
            // loaded file replaces the whole set.
            counters[counter] = saved[typeOf(counter).counterName].number().value_or(0);
        }
    }
}

bool ObjectiveFiles::saveCurrentObjective(const std::optional<ObjectiveEntry>& current) const {
    // No objective is saved as an empty object. As that has no receipt, it also ends any earned
    // prize that the file held.
    return write(CURRENT_FILE, current ? toJson(*current) : Json::Object{});
}

void ObjectiveFiles::saveCounters(int dayNumber, const Counters& counters) const {
    Json::Object members;
    for (int number = 1; number <= COUNTER_COUNT; ++number) {
        const Counter counter{number};
        members.emplace_back(typeOf(counter).counterName, numberJson(counters[counter]));
    }
    write(countersFile(dayNumber), std::move(members));
}

void ObjectiveFiles::saveEarnedPrize(const Prize& prize) const {
    write(CURRENT_FILE,
          Json::Object{{"receipt", prize.receipt}, {"coins", prize.coins}, {"diamonds", prize.diamonds}});
}

std::optional<Prize> ObjectiveFiles::loadEarnedPrize() const {
    const Json saved = read(CURRENT_FILE);
    // A running objective in the same file has no receipt at this level, so it is not taken for a
    // prize.
    const auto receipt = saved["receipt"].text();
    const auto coins = saved["coins"].smallInteger();
    const auto diamonds = saved["diamonds"].smallInteger();
    // A prize that no objective pays is a damaged file, as much as one that cannot be read. Diamonds below
    // none are none, as in the table that they were taken from.
    if (!receipt || !coins || !diamonds || std::ranges::count(objectives::OBJECTIVE_PRIZES, *coins) == 0) {
        return std::nullopt;
    }
    return Prize{*receipt, *coins, std::max(*diamonds, 0)};
}

void ObjectiveFiles::saveOwedDiamonds(const std::optional<OwedDiamonds>& owed) const {
    // An amount of 0 is still written when there is a receipt, as the record that this prize has
    // already been dealt with. The file goes only when there is neither an amount nor a receipt.
    if (owed && (owed->amount > 0 || !owed->receipt.empty())) {
        write(DIAMONDS_FILE, Json::Object{{"previous", owed->previous},
                                          {"amount", std::max(owed->amount, 0)},
                                          {"receipt", owed->receipt}});
    } else {
        sandbox_.remove({DIAMONDS_FILE, Folder::Documents});
    }
}

std::optional<OwedDiamonds> ObjectiveFiles::loadOwedDiamonds() const {
    const Json saved = read(DIAMONDS_FILE);
    // A negative amount counts as 0. A missing file gives 0 and no receipt, and so the same answer
    // as no debt at all.
    const OwedDiamonds owed{whole(saved["previous"]), std::max(whole(saved["amount"]), 0),
                            saved["receipt"].text().value_or("")};
    return owed.amount > 0 || !owed.receipt.empty() ? std::optional(owed) : std::nullopt;
}

std::optional<Failure> ObjectiveFiles::unfitFile() const {
    std::vector<std::filesystem::path> files;
    for (const char* name : {WINDOW_FILE, PLAYED_FILE, CURRENT_FILE, DIAMONDS_FILE}) {
        files.push_back(*sandbox_.pathOf({name, Folder::Documents}));
    }
    // Those of the days, whichever are there.
    std::error_code error;
    // All these files lie in one folder, so the parent of the first serves for the search. With
    // the error code, a folder that cannot be opened gives an empty range and no exception, and
    // the four fixed names are still checked.
    for (const auto& entry : std::filesystem::directory_iterator(files.front().parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(COUNTERS_PREFIX) && name.ends_with(COUNTERS_SUFFIX)) {
            files.push_back(entry.path());
        }
    }
    // The fixed names come first. The counters files follow in the order of the directory, which
    // is unspecified, so with several unfit ones it is not settled which is reported.
    for (const std::filesystem::path& file : files) {
        if (auto refused = dataFileRefusal(file)) {
            return refused;
        }
    }
    return std::nullopt;
}

Json ObjectiveFiles::read(const std::string& name) const {
    return Json::parse(sandbox_.read({name, Folder::Documents}).value_or("")).value_or(Json());
}

bool ObjectiveFiles::write(const std::string& name, const Json& content) const {
    const bool written = sandbox_.write({name, Folder::Documents}, content.dump());
    if (!written) {
        log_.warn("cannot write " + name);
    }
    // Only `saveCurrentObjective` passes this on; for the other saves the log is the only sign of
    // a failure.
    return written;
}

} // namespace vorbela

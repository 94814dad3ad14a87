/*
 * Folds many changes to a save into one, and turns that one into JSON text and back.
 * Change::append merges a later change into an earlier one: coins add up, energy changes are
 * composed, and stamps, settings and properties take the latest value. UnsavedChanges::dump writes
 * the result with its batch number, and parse takes it back through changeOf, which refuses the
 * whole record as soon as one part does not fit.
 */
#include "managers/player/UnsavedChanges.h"

#include "platform/data/Json.h"

#include <algorithm>

namespace vorbela {
namespace {

/// What tells this record from any other JSON, and from the records of a game that writes them otherwise.
constexpr std::string_view FORMAT = "vorbela unsaved changes 1";
// The indexes 0 to 6 pass. It has to grow with Setting, or records that hold a newer setting are
// refused whole.
constexpr int SETTINGS = 7;

std::int64_t bounded(std::int64_t value) {
    return std::clamp(value, EnergyChange::NO_LOW, EnergyChange::NO_HIGH);
}

/// Within the bounds of what an energy can be, so that nothing added to it overflows.
std::optional<std::int64_t> boundedInteger(const Json& value) {
    const auto whole = value.integer();
    if (!whole || *whole < EnergyChange::NO_LOW || *whole > EnergyChange::NO_HIGH) {
        return std::nullopt;
    }
    return whole;
}

// An entry with the same key is overwritten in its place, and a new key goes to the end, so a key
// appears once however often it is changed.
template <class Entry, class Key>
void replace(std::vector<Entry>& entries, const Entry& entry, Key key) {
    const auto same =
        std::ranges::find_if(entries, [&](const Entry& kept) { return key(kept) == key(entry); });
    if (same == entries.end()) {
        entries.push_back(entry);
    } else {
        *same = entry;
    }
}

std::optional<Change> changeOf(const Json& json) {
    Change change;
    const auto coins = json["coins"].integer();
    if (!coins) {
        return std::nullopt;
    }
    change.coins = *coins;
    if (const Json& energy = json["energy"]; !energy.isNull()) {
        const auto add = boundedInteger(energy["add"]);
        const auto low = boundedInteger(energy["low"]);
        const auto high = boundedInteger(energy["high"]);
        // Crossed bounds are refused here because std::clamp, which appliedTo calls with them, is
        // undefined when the low one is above the high one.
        if (!add || !low || !high || *low > *high) {
            return std::nullopt;
        }
        change.energy = EnergyChange{.add = *add, .low = *low, .high = *high};
    }
    // No stamp and a damaged stamp are told apart: null means that the change leaves the time
    // alone, while anything else that is not an integer spoils the record.
    if (const Json& stamp = json["energyStamp"]; !stamp.isNull()) {
        change.energyStamp = stamp.integer();
        if (!change.energyStamp) {
            return std::nullopt;
        }
    }
    // Both lists have to be there, even when empty, as dump writes them.
    if (!json["settings"].isArray() || !json["properties"].isArray()) {
        return std::nullopt;
    }
    // Each entry a pair: the name, and its value.
    const auto isPair = [](const Json& entry) { return entry.items().size() == 2; };
    for (const Json& entry : json["settings"].items()) {
        if (!isPair(entry)) {
            return std::nullopt;
        }
        const auto index = entry.items()[0].smallInteger();
        const auto value = entry.items()[1].number();
        // The index is checked before it is cast, since SettingsStore uses a Setting as a plain
        // array index.
        if (!index || *index < 0 || *index >= SETTINGS || !value) {
            return std::nullopt;
        }
        change.settings.push_back({Setting(*index), *value});
    }
    for (const Json& entry : json["properties"].items()) {
        if (!isPair(entry)) {
            return std::nullopt;
        }
        auto name = entry.items()[0].text();
        const auto value = entry.items()[1].integer();
        if (!name || !value) {
            return std::nullopt;
        }
        change.properties.emplace_back(std::move(*name), *value);
    }
    return change;
}

} // namespace

std::int64_t EnergyChange::appliedTo(std::int64_t energy) const {
    // The energy is bounded before the sum: two numbers of at most 2 to the 50th add up to 2 to
    // the 51st, far within 64 bits.
    return std::clamp(bounded(energy) + add, low, high);
}

EnergyChange EnergyChange::then(const EnergyChange& next) const {
    // Held between bounds and then between others is held between the first bounds as the others hold them.
    const auto moved = [&next](std::int64_t bound, std::int64_t none) {
        // A missing bound stays missing instead of drifting by the added amount; a real one moves
        // with it. Take +1 held to at most 5, then -2 held to at least 0. Together they are -1,
        // with low 0 and high 5 - 2 = 3. An energy of 10 goes to 5 and then 3 step by step, and at
        // once to 9, held to 3.
        return std::clamp(bound == none ? none : bound + next.add, next.low, next.high);
    };
    return {.add = bounded(add + next.add), .low = moved(low, NO_LOW), .high = moved(high, NO_HIGH)};
}

void Change::append(const Change& next) {
    coins += next.coins;
    if (next.energy) {
        // The order counts: the earlier change is the one that then is called on, as its bounds
        // apply first.
        energy = energy ? energy->then(*next.energy) : *next.energy;
    }
    if (next.energyStamp) {
        energyStamp = next.energyStamp;
    }
    for (const SettingEntry& entry : next.settings) {
        replace(settings, entry, [](const SettingEntry& kept) { return kept.name; });
    }
    for (const auto& entry : next.properties) {
        replace(properties, entry, [](const auto& kept) { return kept.first; });
    }
}

std::optional<std::int64_t> Change::property(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &std::pair<std::string, std::int64_t>::first);
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

std::string UnsavedChanges::dump() const {
    Json::Array settings;
    for (const SettingEntry& entry : change.settings) {
        settings.emplace_back(Json::Array{static_cast<int>(entry.name), entry.value});
    }
    Json::Array properties;
    for (const auto& [name, value] : change.properties) {
        properties.emplace_back(Json::Array{name, value});
    }
    Json energy;
    if (change.energy) {
        energy = Json::Object{
            {"add", change.energy->add}, {"low", change.energy->low}, {"high", change.energy->high}};
    }
    return Json(Json::Object{{"format", FORMAT},
                             {"batch", batch},
                             {"coins", change.coins},
                             {"energy", energy},
                             {"energyStamp", change.energyStamp},
                             {"settings", settings},
                             {"properties", properties}})
        .dump();
}

std::optional<UnsavedChanges> UnsavedChanges::parse(std::string_view text) {
    const auto json = Json::parse(text);
    if (!json || json->operator[]("format").text() != FORMAT) {
        return std::nullopt;
    }
    const auto batch = (*json)["batch"].integer();
    auto change = changeOf(*json);
    // Batches count from 1, so a record with the default batch of 0 is refused.
    if (!batch || *batch < 1 || !change) {
        return std::nullopt;
    }
    return UnsavedChanges{.batch = *batch, .change = std::move(*change)};
}

} // namespace vorbela

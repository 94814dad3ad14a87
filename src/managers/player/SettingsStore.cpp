/*
 * Keeps the settings as numbers in an array indexed by Setting, and mirrors each into a row of
 * QB_SETTINGS found by its name. The constructor fills the array with defaults, and load lays the
 * stored rows over them. A save changes the array first and the row second. Saves only update rows
 * and insert none, so load has to come first.
 */
#include "managers/player/SettingsStore.h"

#include <fmt/core.h>

#include <algorithm>

namespace vorbela {
namespace {

// In the order of Setting, whose numbers index this list, DEFAULTS and values_ alike.
constexpr std::array NAMES{"musicon",
                           "sfxon",
                           "musicvolume",
                           "sfxvolume",
                           "ads_enabled",
                           "facebook_authorized",
                           "palvessa_authorized"};
constexpr std::array DEFAULTS{0.0, 1.0, 0.5, 0.5, 1.0, 0.0, 0.0};

std::string asText(double value) {
    return fmt::format("{}", value);
}

} // namespace

SettingsStore::SettingsStore(Database& database) : database_(database), values_(DEFAULTS) {}

bool SettingsStore::load() {
    const auto rows = database_.rows("SELECT name, value FROM QB_SETTINGS");
    std::size_t known = 0;
    for (const Database::Row& row : rows) {
        const auto name = std::find(NAMES.begin(), NAMES.end(), row[0].text().value_or(""));
        if (name != NAMES.end()) {
            double& value = values_[static_cast<std::size_t>(name - NAMES.begin())];
            // A value that does not read as a number leaves what the array already held.
            value = row[1].number().value_or(value);
            ++known;
        }
    }
    // Both counts matter: six known rows mean a missing one, and seven known among eight mean a
    // stranger.
    if (known == NAMES.size() && known == rows.size()) {
        return true;
    }
    return database_.transaction([this] {
        bool stored = database_.run("DELETE FROM QB_SETTINGS");
        for (std::size_t index = 0; stored && index < NAMES.size(); ++index) {
            stored = database_.run("INSERT INTO QB_SETTINGS (id, name, value) VALUES (?, ?, ?)",
                                   {index + 1, NAMES[index], asText(values_[index])});
        }
        return stored;
    });
}

void SettingsStore::saveLocalSettingsData(SettingEntry entry) {
    values_[static_cast<std::size_t>(entry.name)] = entry.value;
}

bool SettingsStore::saveSettingsData(SettingEntry entry) {
    saveLocalSettingsData(entry);
    return database_.run("UPDATE QB_SETTINGS SET value = ? WHERE name = ?",
                         {asText(entry.value), NAMES[static_cast<std::size_t>(entry.name)]});
}

} // namespace vorbela

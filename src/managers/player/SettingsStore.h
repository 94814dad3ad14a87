#pragma once

#include "platform/data/Database.h"

#include <array>

namespace vorbela {

/// In the order of their rows.
enum class Setting {
    MusicOn,
    SfxOn,
    MusicVolume,
    SfxVolume,
    AdsEnabled,
    FacebookAuthorized,
    PalvessaAuthorized,
};

struct SettingEntry {
    Setting name;
    /// A switch is 1 or 0, a volume a fraction.
    double value = 0;
};

/// The player's seven settings: read from memory, and written through to their table.
class SettingsStore {
public:
    explicit SettingsStore(Database& database);

    /// Reads the table, and rewrites it when it does not hold exactly the seven.
    bool load();

    double getSettingsData(Setting name) const { return values_[static_cast<std::size_t>(name)]; }
    bool isOn(Setting name) const { return getSettingsData(name) == 1; }

    /// In memory only.
    void saveLocalSettingsData(SettingEntry entry);
    /// The value holds for this run even when it could not be stored.
    bool saveSettingsData(SettingEntry entry);

private:
    Database& database_;
    std::array<double, 7> values_{};
};

} // namespace vorbela

#pragma once

#include "platform/data/Database.h"

/// The table of named properties.
namespace vorbela::gameProps {

inline SqlValue get(const Database& database, std::string_view name) {
    return database.value("SELECT value FROM QB_GAMEPROPS WHERE name = ?", {name});
}

inline bool set(Database& database, std::string_view name, const SqlValue& value) {
    return database.run("INSERT OR REPLACE INTO QB_GAMEPROPS (name, value) VALUES (?, ?)", {name, value});
}

} // namespace vorbela::gameProps

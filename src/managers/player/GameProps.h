#pragma once

#include "platform/data/Database.h"

#include <optional>
#include <utility>

/// The table of named properties.
namespace vorbela::gameProps {

/// Null when there is none; absent when the table cannot be read.
inline std::optional<SqlValue> read(const Database& database, std::string_view name) {
    SqlValue value;
    const bool read = database.forEach("SELECT value FROM QB_GAMEPROPS WHERE name = ?", {name},
                                       [&value](Database::Row& row) { value = row[0]; });
    return read ? std::optional(std::move(value)) : std::nullopt;
}

/// Null also when the table cannot be read.
inline SqlValue get(const Database& database, std::string_view name) {
    return read(database, name).value_or(SqlValue());
}

inline bool set(Database& database, std::string_view name, const SqlValue& value) {
    return database.run("INSERT OR REPLACE INTO QB_GAMEPROPS (name, value) VALUES (?, ?)", {name, value});
}

} // namespace vorbela::gameProps

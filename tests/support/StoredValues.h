#pragma once

#include "platform/data/Database.h"

#include <filesystem>
#include <string>

namespace vorbela {

/// Every value of the server's players, devices and challenges in that database, as one text, so that a
/// test can tell whether anything changed.
inline std::string storedValues(const std::filesystem::path& serverDatabase) {
    const auto database = Database::open(serverDatabase, Database::Mode::ReadOnly);
    std::string all;
    database->forEach("SELECT * FROM players; SELECT * FROM devices; SELECT * FROM challenges", {},
                      [&all](const Database::Row& row) {
                          for (const SqlValue& value : row) {
                              all += value.text().value_or("null") + ' ';
                          }
                      });
    return all;
}

} // namespace vorbela

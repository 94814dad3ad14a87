#pragma once

#include "platform/data/Database.h"

namespace vorbela::server {

/// Opens the server's database, which only the user can read, and gives a new one its tables. Fails on a file
/// that is not a sound database.
Result<Database> openStorage(const std::filesystem::path& file);

} // namespace vorbela::server

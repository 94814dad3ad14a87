#pragma once

#include "platform/data/Database.h"

namespace vorbela::server {

/// Opens the server's database, which only the user can read, and gives a new one its tables. Fails, and
/// leaves the file alone, when it is not a sound database or holds another program's tables.
Result<Database> openStorage(const std::filesystem::path& file);

} // namespace vorbela::server

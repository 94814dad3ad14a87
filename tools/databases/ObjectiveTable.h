#pragma once

#include "platform/data/Database.h"

namespace vorbela::databases {

/// Fills an empty database with the table `OBJECTIVES`: 500 different objectives, the same at every run.
[[nodiscard]] bool writeObjectives(Database& db);

} // namespace vorbela::databases

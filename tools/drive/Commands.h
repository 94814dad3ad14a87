#pragma once

#include "drive/Drive.h"

namespace vorbela {

/// Carries out one line, such as "tap 240 160". The answer has "ok", and "error" when that is false.
Json runCommand(Drive& drive, std::string_view line);

/// One line for each command.
std::string describeCommands();

} // namespace vorbela

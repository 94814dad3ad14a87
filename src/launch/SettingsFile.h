#pragma once

#include "launch/LaunchOptions.h"
#include "platform/core/Result.h"

namespace vorbela {

/// Puts what a TOML file sets into the options. A failure names the setting or the line, never a value.
[[nodiscard]] std::optional<Failure> readSettingsFile(const std::filesystem::path& file,
                                                      LaunchOptions& options);

} // namespace vorbela

#pragma once

#include "Source.h"

#include <filesystem>

namespace vorbela::assets {

/// Writes the descriptor of a bitmap font, and beside it the image that the descriptor names.
void makeFont(const Source& source, const std::filesystem::path& descriptor);

} // namespace vorbela::assets

#pragma once

#include "Source.h"

#include <filesystem>

namespace vorbela::assets {

/// Writes a PNG file, and its "@2x" and "@4x" variants beside it.
void makePicture(const Source& source, const std::filesystem::path& image);

/// Writes the descriptor of a sheet of frames, and the sheet's PNG files beside it.
void makeSheet(const Source& source, const std::filesystem::path& descriptor);

} // namespace vorbela::assets

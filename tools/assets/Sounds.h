#pragma once

#include "Source.h"

#include <filesystem>

namespace vorbela::assets {

/// Has sox synthesise each tone of a recipe, mixes them, and has lame write the mix as an MP3 file.
void makeSound(const Source& source, const std::filesystem::path& file);

} // namespace vorbela::assets

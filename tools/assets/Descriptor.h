#pragma once

#include "Failure.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace vorbela::assets {

/// What the game needs to know about an image, with its fields in the order in which they were set.
using Descriptor = nlohmann::ordered_json;

inline void save(const Descriptor& descriptor, const std::filesystem::path& file) {
    if (!(std::ofstream(file) << descriptor << std::endl)) {
        fail("cannot write {}", file.string());
    }
}

} // namespace vorbela::assets

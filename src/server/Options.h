#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vorbela::server {

/// What a server starts from.
struct Options {
    /// Holds the server's own files. Made if it is missing.
    std::filesystem::path dataFolder;
    /// The game's resources, for the demo players' questions and pictures.
    std::filesystem::path resources;
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Absent: the key in the data folder, which the first start makes.
    std::optional<std::string> signingKey;
    /// Decides how the demo players play. No secret comes from it.
    std::uint64_t seed = 0;
};

} // namespace vorbela::server

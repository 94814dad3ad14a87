#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorbela::server {

using PlayerId = std::int64_t;

/// A player's record in the challenges.
struct Figures {
    /// Climbs reported, whether or not an opponent has answered.
    std::int64_t played = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t tied = 0;
    std::int64_t completed = 0;
    std::int64_t potTotal = 0;

    double averagePot() const {
        return played > 0 ? static_cast<double>(potTotal) / static_cast<double>(played) : 0;
    }
};

/// Someone whom the server knows. The three Palvessa fields are present together.
struct Player {
    /// 0 until stored.
    PlayerId id = 0;
    std::optional<std::string> facebookId;
    std::optional<std::string> facebookName;
    std::optional<std::string> palvessaUser;
    std::optional<std::string> passwordHash;
    std::optional<std::string> token;
    std::int64_t diamonds = 0;
    Figures figures;

    std::string name() const { return facebookName.value_or(palvessaUser.value_or("Ospite")); }
};

} // namespace vorbela::server

#pragma once

#include "platform/core/Time.h"

#include <string>

namespace vorbela {

/// How a request for the configuration ended.
struct AppStatusEvent {
    enum class Type { Ready, NetworkError };

    Type type = Type::Ready;
};

/// The show has just started or ended.
struct OnAirEvent {
    bool onAir = false;
};

/// One step of regeneration has been taken.
struct EnergyAddedEvent {
    int energy = 0;
    /// Seconds to the next step.
    int nextUpdate = 0;
};

/// The sponsor's video has been watched.
struct GiveFreeCoinsEvent {
    int coins = 0;
};

/// The clock was found set back, so this device gets no more free coins.
struct FreeCoinsBlockedEvent {};

/// The player is to see no more adverts.
struct AdsDisabledEvent {};

/// A login has paid its reward or changed the player's record: whatever shows the player shows it again.
struct PlayerChangedEvent {};

/// A new list of challenges has arrived.
struct ChallengesEvent {};

/// Asks for a message at the top of the screen.
struct ToastRequest {
    std::string text;
    Duration duration = 3s;
};

/// Asks for a fresh configuration from the game server.
struct ConfigRequest {};

} // namespace vorbela

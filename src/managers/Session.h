#pragma once

#include "managers/server/Records.h"
#include "platform/core/Callback.h"

#include <optional>

namespace vorbela {

/// What every manager and screen shares for as long as the game runs.
struct Session {
    bool isSimulator = false;
    bool isAndroid = false;
    bool isIPAD = false;
    /// Stays set for the whole of the first run.
    bool isFirstLaunch = false;

    /// Absent until the game server has answered, and then always replaced whole.
    std::optional<UserRecord> user;
    /// The last answer to a request for the configuration; absent if it was a refusal.
    std::optional<ConfigRecord> configData;
    bool showOnAir = false;

    /// What the back key does on the current screen. With none it offers to quit; once its owner has ended,
    /// it does nothing.
    Callback<> backFunction;
    /// While an in-app page hides the screen, the back key does this instead.
    Callback<> closeCoveringPage;
    /// Set while a store is open: a resume then brings neither an advert nor a new configuration.
    bool disableAdsOnResume = false;

    /// The level of the board game that is being played, from 1.
    int selectedLevel = 1;
    /// Left for the level map by the older board game, once its last level has been played.
    bool playAnimationOpeningMap = false;
};

} // namespace vorbela

#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorbela {

struct Leaderboard {
    std::string id;
    /// For a network that has no name of its own for the board.
    std::string title;
};

struct AchievementUnlock {
    std::string id;
    int percentComplete = 100;
    bool showsBanner = false;
};

/// The platform's leaderboards and achievements. Every answer comes later, from the event loop.
class GameNetwork {
public:
    enum class Provider { GameCenter, GooglePlay };

    virtual ~GameNetwork() = default;

    /// `onReady` hears whether a player is signed in.
    virtual void init(Provider provider, Callback<bool> onReady) = 0;
    /// Signs in as if the player had asked for it, so the network may show its own screens.
    virtual void login() = 0;

    /// The board keeps the player's best score.
    virtual void setHighScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void showLeaderboards(const std::vector<Leaderboard>& boards) = 0;

    /// `onUnlocked` gets the achievement's id, and is not called on a failure.
    virtual void unlockAchievement(const AchievementUnlock& unlock,
                                   Callback<const std::string&> onUnlocked) = 0;
    virtual void showAchievements() = 0;
};

} // namespace vorbela

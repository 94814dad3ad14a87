#pragma once

#include "platform/runtime/Owner.h"
#include "platform/services/GameNetwork.h"

namespace vorbela {

class PersistentDataManager;
class Usage;
struct Session;
struct Settings;

/// Starts the platform's game network, and keeps its two leaderboards: the solo match's and the challenges'.
class GameNetworkManager {
public:
    struct Links {
        Runtime& runtime;
        GameNetwork& network;
        const Settings& settings;
        const Session& session;
        PersistentDataManager& data;
        Usage& usage;
    };

    explicit GameNetworkManager(const Links& links) : links_(links), scope_(links.runtime) {}

    /// Starts the network of the session's platform. Every call does it all again.
    void init();
    bool isStarted() const { return started_; }
    /// Only Game Center tells.
    bool loggedIntoGC() const { return loggedIntoGC_; }

    void showLeaderboard();
    /// Before `init`, a score is dropped.
    void setSoloGameScore(std::int64_t score);
    void setChallengeGameScore(std::int64_t score);

    void showAchievement();
    /// The data store records it once the network has confirmed it.
    void unlockAchievement(const std::string& id);

private:
    void initGameCenter();
    Leaderboard soloBoard() const;
    Leaderboard challengeBoard() const;
    void submit(const Leaderboard& board, std::int64_t score);

    Links links_;
    Scope scope_;
    bool started_ = false;
    bool loggedIntoGC_ = false;
};

} // namespace vorbela

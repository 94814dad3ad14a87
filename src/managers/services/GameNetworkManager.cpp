/*
 * Starts Game Center or Google Play according to the session's platform, and forwards scores,
 * achievements and board requests to that network. Both score setters meet in submit, which lets a
 * score through once init has run and the board has an identifier. The board is built afresh from
 * the settings for every call, with the identifier that belongs to the platform.
 */
#include "managers/services/GameNetworkManager.h"

#include "managers/Session.h"
#include "managers/Settings.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/Usage.h"

namespace vorbela {

void GameNetworkManager::init() {
    started_ = true;
    if (links_.session.isAndroid) {
        links_.network.init(GameNetwork::Provider::GooglePlay, {});
        links_.network.login();
        return;
    }
    // The direct call below starts Game Center now, and a later Start event starts it again, so
    // loggedIntoGC_ holds the newest answer.
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.kind == SystemEvent::Kind::Start) {
            initGameCenter();
        }
    });
    initGameCenter();
}

void GameNetworkManager::showLeaderboard() {
    links_.usage.report("openLeaderboards");
    links_.network.showLeaderboards({soloBoard(), challengeBoard()});
}

void GameNetworkManager::setSoloGameScore(std::int64_t score) {
    submit(soloBoard(), score);
}

void GameNetworkManager::setChallengeGameScore(std::int64_t score) {
    submit(challengeBoard(), score);
}

void GameNetworkManager::showAchievement() {
    links_.network.showAchievements();
}

void GameNetworkManager::unlockAchievement(const std::string& id) {
    // What gets recorded is the identifier handed to the callback, not the one passed in, and
    // nothing is recorded until that callback runs.
    links_.network.unlockAchievement({.id = id, .showsBanner = !links_.session.isAndroid},
                                     scope_.bind([this](const std::string& unlocked) {
                                         links_.data.progress().addAchievementReached(unlocked);
                                     }));
}

void GameNetworkManager::initGameCenter() {
    links_.network.init(GameNetwork::Provider::GameCenter,
                        scope_.bind([this](bool signedIn) { loggedIntoGC_ = signedIn; }));
}

Leaderboard GameNetworkManager::soloBoard() const {
    const auto& ids = links_.settings.leaderboards;
    return {links_.session.isAndroid ? ids.androidSolo : ids.iosSolo, "Partita singola"};
}

Leaderboard GameNetworkManager::challengeBoard() const {
    const auto& ids = links_.settings.leaderboards;
    return {links_.session.isAndroid ? ids.androidChallenge : ids.iosChallenge, "Sfide"};
}

void GameNetworkManager::submit(const Leaderboard& board, std::int64_t score) {
    // started_ tells that init was called, not that the sign-in succeeded, so a score may go out
    // while the answer is still pending.
    if (started_ && !board.id.empty()) {
        links_.network.setHighScore(board.id, score);
    }
}

} // namespace vorbela

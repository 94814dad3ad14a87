/*
 * Checks how scores, logins and achievements reach Google Play or Game Center, with the session's
 * isAndroid choosing between them. The manager also listens for system events, and the fake
 * network's callbacks report back that a login or an unlock succeeded.
 */
#include "managers/services/GameNetworkManager.h"

#include "managers/services/ServicesFixture.h"

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum GameNetwork::Provider;

struct GameNetworkManagerTest : ServicesFixture {
    GameNetworkManager manager{{runtime, gameNetwork, settings, session, data, usage}};
};

TEST_F(GameNetworkManagerTest, OnAndroidScoresGoToItsBoardsOnceItHasStarted) {
    // Sent before init(), so it is dropped and not queued: only 2 and 3 reach the boards.
    manager.setSoloGameScore(1);
    manager.init();
    // On Android this event brings no second start, as the single entry in inits shows.
    runtime.events().raise(SystemEvent{SystemEvent::Kind::Start});
    manager.setSoloGameScore(2);
    manager.setChallengeGameScore(3);

    EXPECT_THAT(gameNetwork.inits, ElementsAre(GooglePlay));
    EXPECT_EQ(gameNetwork.logins, 1);
    EXPECT_THAT(gameNetwork.scores, ElementsAre(Pair("vorbela-solo", 2), Pair("vorbela-challenge", 3)));
}

TEST_F(GameNetworkManagerTest, GameCenterStartsAgainWithTheApplicationAndTakesScoresFromNobody) {
    session.isAndroid = false;
    manager.init();
    // Unlike on Android, the score goes out although no login has been confirmed yet; onReady
    // comes only at the end.
    manager.setChallengeGameScore(3);
    EXPECT_THAT(gameNetwork.scores, ElementsAre(Pair("example.vorbela.challenge", 3)));

    // Two system events follow, but only one further start may result, giving two entries together
    // with the one from init().
    runtime.events().raise(SystemEvent{SystemEvent::Kind::Resume});
    runtime.events().raise(SystemEvent{SystemEvent::Kind::Start});
    EXPECT_THAT(gameNetwork.inits, ElementsAre(GameCenter, GameCenter));
    gameNetwork.onReady(true);
    EXPECT_TRUE(manager.loggedIntoGC());
}

TEST_F(GameNetworkManagerTest, AnAchievementIsRecordedWhenTheNetworkConfirmsIt) {
    // Asking for the unlock changes nothing in the saved progress. Only the network's confirmation
    // records it, so a request that gets no answer is not taken as reached.
    manager.unlockAchievement("first");
    EXPECT_FALSE(data.progress().hasAchievementBeenReached("first"));
    gameNetwork.onUnlocked("first");
    EXPECT_TRUE(data.progress().hasAchievementBeenReached("first"));
}

} // namespace
} // namespace vorbela

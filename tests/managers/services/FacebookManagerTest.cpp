/*
 * Plays both Facebook and the game server to check logins, friend lists and challenge requests
 * from the first call to the last callback. A request first asks for a login; openLogin() or
 * cancelLogin() settles that, then answer() supplies Facebook's JSON or closeDialog() ends an app
 * request. Profile data goes on to the game server, whose reply is given through the fake network.
 * One operation is current at a time, and starting another silences the callback of the one
 * before.
 */
#include "managers/services/FacebookManager.h"

#include "managers/server/GameServer.h"
#include "managers/services/ServicesFixture.h"
#include "support/Replies.h"

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* PROFILE = R"({"id": "55", "first_name": "Eva"})";
// Ugo has not installed the application and Ada has no picture, yet both are kept. The entry
// without an id is dropped, so three entries give a list of two.
constexpr const char* FRIENDS = R"({"data": [
    {"id": "2", "name": "Ugo Neri", "installed": false, "picture": {"data": {"url": "http://ugo"}}},
    {"name": "Nobody"},
    {"id": "1", "name": "Ada Bruni", "installed": true}]})";

struct FacebookManagerTest : ServicesFixture {
    void askForFriends() {
        manager.getFriendsOnApp(
            scope.bind([this](const std::vector<FacebookFriend>& list) { friends = list; }));
    }

    void challenge() {
        manager.sendChallenge("2", scope.bind([this] { ++outcomes; }));
    }

    GameServer server{runtime, device, settings};
    FacebookManager manager{{runtime, facebook, settings, session, server, data, sceneManager}};
    // The base fixture has already opened the player's data, so this is the balance before any
    // login reward.
    const int firstCoins = data.getCoins();
    // Empty until the callback runs, which tells a report that never came from an empty list of
    // friends.
    std::optional<std::vector<FacebookFriend>> friends;
    int outcomes = 0;
};

TEST_F(FacebookManagerTest, ALoginPaysOnceTellsTheServerAndWelcomesThePlayer) {
    enter(scenes::MENU);
    manager.login(true);
    EXPECT_THAT(facebook.logins, ElementsAre(ElementsAre("user_friends", "email")));
    facebook.openLogin("a&b");
    // The name contains & and =, which must reach the server percent-encoded as one value;
    // otherwise it would add a second fbid to the form body.
    facebook.answer(R"({"id": "55", "first_name": "Eva&fbid=1"})");
    wait(200ms);
    EXPECT_THAT(texts(), ElementsAre(EndsWith("Benvenuto Eva&fbid=1!")));

    const HttpRequest request = network.answer(replies::config(replies::player(9, "Eva")).dump());
    EXPECT_EQ(request.body, "deviceid=device-1&fbid=55&fbname=Eva%26fbid%3D1&fbtoken=a%26b"
                            "&checksum=31a0104b09d8e563c661c957d7dbbb40f5487753");
    ASSERT_TRUE(session.user);
    EXPECT_EQ(session.user->id, "9");

    // The second login succeeds like the first, but the total gain stays at 50 coins.
    manager.login(true);
    facebook.openLogin();
    EXPECT_EQ(data.getCoins(), firstCoins + 50);
}

TEST_F(FacebookManagerTest, ACancelledLoginChangesNothing) {
    // Whether or not a welcome was asked for, a cancelled login leaves the player unauthorized and
    // sends Facebook no request.
    for (const bool welcome : {true, false}) {
        manager.login(welcome);
        facebook.cancelLogin();
    }
    EXPECT_FALSE(data.isFacebookAuthorized());
    EXPECT_THAT(facebook.requests, IsEmpty());
}

TEST_F(FacebookManagerTest, AProfileThatMakesNoSenseGoesNowhere) {
    enter(scenes::MENU);
    manager.login(true);
    facebook.openLogin();
    // In turn: not JSON, not an object, no first name, and an id of the wrong type. None may reach
    // the game server or open the welcome message.
    for (const char* response : {"<html>", "[]", R"({"id": "55"})", R"({"id": [], "first_name": "Eva"})"}) {
        facebook.answer(response);
    }
    EXPECT_TRUE(network.pending.empty());
    EXPECT_EQ(sceneManager.overlayName(), "");
}

TEST_F(FacebookManagerTest, ABadAnswerOfTheServerLeavesThePlayerRecord) {
    session.user = UserRecord{.id = "7", .name = "Anna", .diamonds = 3};
    for (const std::string& body :
         {replies::refusal().dump(), std::string("<html>"), replies::config(5).dump()}) {
        // The name is taken over whatever the server says, while the id and diamonds survive a
        // refusal, a reply that is not JSON and an unusable configuration. No login came first, so
        // the body has no fbtoken, and the failure opens no dialog.
        manager.updateConfigData("55", "Eva");
        EXPECT_THAT(network.answer(body).body, StartsWith("deviceid=device-1&fbid=55&fbname=Eva&checksum="));
        EXPECT_EQ(session.user, (UserRecord{.id = "7", .name = "Eva", .diamonds = 3}));
    }
    EXPECT_FALSE(dialogs.top());
}

TEST_F(FacebookManagerTest, FriendsComeInTheirOrderAndThenTheProfileIsRefreshedQuietly) {
    enter(scenes::HUB);
    askForFriends();
    facebook.openLogin();
    facebook.answer(FRIENDS);
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->size(), 2);
    EXPECT_EQ(friends->front().pictureUrl, "http://ugo");
    EXPECT_EQ(friends->back().name, "Ada Bruni");

    // Once the friends are delivered the manager asks for a login again to read the profile. That
    // leads to one server request but no welcome overlay.
    facebook.openLogin();
    facebook.answer(PROFILE);
    EXPECT_THAT(facebook.requests, ElementsAre(StartsWith("me/friends?"), StartsWith("me?")));
    EXPECT_EQ(network.pending.size(), 1);
    EXPECT_EQ(sceneManager.overlayName(), "");
}

TEST_F(FacebookManagerTest, ANewOperationTakesOverTheReportsOfTheOneBefore) {
    askForFriends();
    facebook.openLogin();
    challenge();
    // The friends arrive after the challenge has taken over, so neither callback may run: the list
    // is no longer wanted and the challenge has not ended.
    facebook.answer(FRIENDS);
    EXPECT_FALSE(friends);
    EXPECT_EQ(outcomes, 0);
}

TEST_F(FacebookManagerTest, AChallengeRequestHasOneOutcomeHoweverItEnds) {
    challenge();
    facebook.openLogin();
    EXPECT_EQ(facebook.appRequests.at(0).to, "2");
    facebook.closeDialog(false);
    EXPECT_EQ(outcomes, 1);

    challenge();
    facebook.cancelLogin();
    EXPECT_EQ(outcomes, 2);

    // Without an application id no login is attempted, hence still two logins in total, but the
    // caller gets its callback all the same, after a short wait.
    settings.facebook.appId.clear();
    challenge();
    wait(50ms);
    EXPECT_EQ(outcomes, 3);
    EXPECT_EQ(facebook.logins.size(), 2);
}

TEST_F(FacebookManagerTest, AnInvitationHasNoRecipientAndEndsNoChallenge) {
    challenge();
    // The invitation replaces the waiting challenge before the login opens, so the one app request
    // has no recipient and closing its dialog must not count as the challenge's outcome.
    manager.inviteFriend();
    facebook.openLogin();
    facebook.closeDialog(true);
    EXPECT_EQ(facebook.appRequests.at(0).to, std::nullopt);
    EXPECT_EQ(outcomes, 0);
}

} // namespace
} // namespace vorbela

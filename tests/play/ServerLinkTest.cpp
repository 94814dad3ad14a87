/*
 * Exercises the talk between game and server: configuration, show times, logins and challenges.
 * The fixture starts one phone; tests that need a second player or device join another to the same
 * server, which keeps accounts and challenges for both. Prepared answers are queued before the
 * action that asks for them and are used up in order. Most checks read the state of the game and
 * the recorded requests, so a single frame is often wait enough.
 */
#include "managers/ApplicationManager.h"
#include "managers/Events.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/quiz/ChallengesManager.h"
#include "managers/server/GameServer.h"
#include "play/support/Phone.h"
#include "support/Replies.h"

namespace vorbela {
namespace {

using testing::ElementsAre;

struct ServerLink : testing::Test {
    ServerLink() { anna.start(); }

    // Hands over the form as the login page would, with a device id of its own that the game must
    // not send.
    static void logIn(const Phone& phone, const std::string& password) {
        phone.game().application.doPalvessaLogin(
            {{"username", "anna"}, {"password", password}, {"deviceid", "forged"}, {"remember", "on"}});
        phone.wait(FRAME_TIME);
    }

    /// Completes a climb, and tells how the challenge stands.
    static auto climb(const Phone& phone, int pot) {
        ChallengesManager& challenges = phone.game().challenges;
        Scope scope(phone.game().runtime);
        std::optional<ChallengeVerdict> verdict;
        // The two callbacks run while waitUntil() below lets time pass, and they write to a local
        // variable, so the function must not return before the verdict is in.
        challenges.startChallenge({}, scope, [&](const Result<ChallengeTurn>& turn) {
            // ASSERT_TRUE works only in a function that returns nothing, which this callback is
            // and climb() is not.
            ASSERT_TRUE(turn) << turn.failure().message;
            // The last figure is a thousandth of the pot: 100 for a pot of 100,000.
            challenges.endChallenge(*turn, {pot, 21, pot / 1000}, true, scope,
                                    [&](const ChallengeVerdict& given) { verdict = given; });
        });
        phone.waitUntil([&] { return verdict.has_value(); });
        return verdict.value().result;
    }

    // Coming back to the game at the end makes it ask at once, so the new times are in force when
    // this returns.
    void configureShow(int startsIn, int endsIn) {
        Json config = replies::config();
        config.set("nextShowStartTime", startsIn);
        config.set("nextShowEndTime", endsIn);
        server.answerOnce("getconfig", config.dump());
        anna.leaveFor(0s);
    }

    TestServer server;
    Phone anna{server};
};

TEST_F(ServerLink, AsksAgainAtAResumeUnlessAStoreIsOpen) {
    EXPECT_GT(anna.game().objectives.countdown(), 0);
    anna.leaveFor(1min);
    // One request from the start and one from the resume; with the flag set, the next resume adds
    // none.
    EXPECT_EQ(server.requests("getconfig").size(), 2U);
    anna.game().session.disableAdsOnResume = true;
    anna.leaveFor(1min);
    EXPECT_EQ(server.requests("getconfig").size(), 2U);
}

TEST_F(ServerLink, KeepsThePlayerThroughEveryFailedConfiguration) {
    // A copy, so that it can be compared after each failure with the player the game then holds.
    const UserRecord player = anna.user();
    std::vector<AppStatusEvent::Type> statuses;
    Scope scope(anna.game().runtime);
    scope.listen<AppStatusEvent>([&](const AppStatusEvent& status) { statuses.push_back(status.type); });

    server.loseAnswerOnce("getconfig");
    anna.leaveFor(0s);
    // A lost answer to a resume is not shown to the player; it appears only as the NetworkError
    // status.
    EXPECT_EQ(anna.dialog().title, "");

    anna.game().application.getConfig();
    anna.wait(FRAME_TIME);
    // A refusal, something that is not JSON, and a configuration that reads well but is not
    // accepted.
    for (const std::string& body :
         {replies::refusal().dump(), std::string("<html>"), replies::config(7).dump()}) {
        server.answerOnce("getconfig", body);
    }
    anna.leaveFor(0s);
    // Each OK asks again and meets the next bad answer; after the third the queue is empty and the
    // server answers as usual.
    for (int failure = 0; failure < 3; ++failure) {
        EXPECT_EQ(anna.dialog().text, UNAVAILABLE_MESSAGE);
        EXPECT_EQ(anna.user(), player);
        anna.press("OK");
        anna.wait(FRAME_TIME);
    }
    using enum AppStatusEvent::Type;
    // NetworkError is the lost answer, the first Ready the call of getConfig(), the second the
    // request after the last OK. The three bad answers give no status.
    EXPECT_THAT(statuses, ElementsAre(NetworkError, Ready, Ready));
}

TEST_F(ServerLink, IsRefusedWithTheWrongKey) {
    Phone stranger(server);
    stranger.options.settings.server.signingKey = "0123456789abcdef";
    stranger.start();
    EXPECT_EQ(stranger.dialog().text, UNAVAILABLE_MESSAGE);
    EXPECT_FALSE(stranger.game().session.user);
}

TEST_F(ServerLink, FollowsTheLatestTimesOfTheShow) {
    std::vector<bool> changes;
    Scope scope(anna.game().runtime);
    scope.listen<OnAirEvent>([&](const OnAirEvent& event) { changes.push_back(event.onAir); });
    configureShow(6, 9);
    configureShow(3, -1);

    // At eight seconds the end given by the first reply, nine, is still ahead, and at ten it has
    // passed, although the second reply gives -1 for the end.
    anna.wait(8s);
    EXPECT_TRUE(anna.game().session.showOnAir);
    anna.wait(2s);
    EXPECT_FALSE(anna.game().session.showOnAir);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ServerLink, LogsInWithAPasswordAndPaysTheRewardOnce) {
    logIn(anna, "p%26ss+word");
    EXPECT_EQ(anna.user().palvessaUser, "anna");
    // The password came from the form already encoded and must not be encoded twice. The forged
    // device id is gone, the phone's own stands after the sorted form fields, and a checksum of 40
    // hex digits closes the request.
    EXPECT_THAT(server.requests("login"),
                ElementsAre(testing::MatchesRegex("password=p%26ss\\+word&remember=on&username=anna&"
                                                  "deviceid=phone-[^&]+&checksum=[0-9a-f]{40}")));
    anna.waitFor("Hai ricevto 100 monete!");
    anna.waitFor(scenes::ALERT);
    anna.tapOn("OK");
    anna.waitFor(scenes::HUB);

    logIn(anna, "p%26ss+word");
    // 50 at the start and 100 for the first login; the second adds nothing.
    EXPECT_EQ(anna.data().getCoins(), 150);
}

TEST_F(ServerLink, TellsWhyALoginFailedAndPaysNothing) {
    const UserRecord player = anna.user();
    server.answerOnce("login", replies::refusal("Password errata.").dump());
    server.answerOnce("login", R"({"id":5})");
    server.loseAnswerOnce("login");
    // The server's own words are shown when it gives a reason; an answer that makes no sense and
    // one that never comes have a fixed message each.
    for (const char* message : {"Password errata.", UNAVAILABLE_MESSAGE, NETWORK_ERROR_MESSAGE}) {
        logIn(anna, "secret");
        EXPECT_EQ(anna.dialog().text, message);
        anna.press("OK");
    }
    EXPECT_EQ(anna.user(), player);
    EXPECT_EQ(anna.data().getCoins(), 50);
}

TEST_F(ServerLink, LogsAnotherDeviceInWithATokenThatIsHandedOver) {
    logIn(anna, "secret");
    Phone tablet(server);
    tablet.start();

    // The token contains & and =, which have to arrive encoded as part of one value and not as a
    // second device id.
    tablet.host().announce({SystemEvent::Kind::SingleSignOn, {}, "x&deviceid=other"});
    tablet.wait(FRAME_TIME);
    EXPECT_THAT(server.requests("loginpt"),
                ElementsAre(testing::StartsWith("permanenttoken=x%26deviceid%3Dother&")));
    tablet.press("OK");

    // Uses the token that the first phone received at its login, so the tablet enters the same
    // account without a password.
    tablet.host().announce(
        {SystemEvent::Kind::Open, "vorbela://open?permanent_token=" + anna.user().permanentToken});
    tablet.wait(1s);
    EXPECT_EQ(tablet.user().palvessaUser, "anna");
    EXPECT_EQ(tablet.data().getCoins(), 150);
    EXPECT_EQ(tablet.drive().look()["overlay"].text(), std::nullopt);
}

TEST_F(ServerLink, CarriesAChallengeBetweenTwoPlayersAndPaysTheWinnerOnce) {
    Phone bruno(server, 2);
    bruno.start();
    // A newcomer first meets a demo player, and opens a challenge only then.
    ASSERT_EQ(climb(anna, 100'000), ChallengeOutcome::Result::Won);
    // Read after the win against the demo player, so the 200 below belong to the challenge with
    // the second phone alone.
    const int coins = anna.data().getCoins();
    EXPECT_EQ(climb(anna, 90'000), ChallengeOutcome::Result::Wait);
    // 70,000 against the 90,000 that are waiting settles the challenge.
    EXPECT_EQ(climb(bruno, 70'000), ChallengeOutcome::Result::Lost);

    // The second launch asks for the prizes again and must find the same sum: coins + 200, not
    // coins + 400.
    for (int launch = 0; launch < 2; ++launch) {
        anna.restart();
        anna.game().challenges.getUpdatedChallenges();
        anna.wait(FRAME_TIME);
        anna.game().challenges.payWonChallenges();
        EXPECT_EQ(anna.data().getCoins(), coins + 200);
    }
    EXPECT_EQ(anna.user().sfideVinte, 2);
    EXPECT_EQ(bruno.user().sfidePerse, 1);
    EXPECT_EQ(bruno.data().getCoins(), 50);
}

} // namespace
} // namespace vorbela

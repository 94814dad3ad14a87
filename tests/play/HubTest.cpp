/*
 * Checks the hub and what is reached from it: the daily objective, lives, the television key, the
 * challenge list and the statistics. A test prepares config first and then calls open, which
 * queues it as the server's next answer and starts the phone; a later change to config would not
 * reach that answer. From there the tests alter the saved data, the session or the time and read
 * the screen. Asking for usage() also empties it, so some tests call it once just to count from a
 * known point.
 */
#include "managers/player/PersistentDataManager.h"
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"
#include "screens/hubs/HubScene.h"
#include "support/Replies.h"

namespace vorbela {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

struct Hub : testing::Test {
    /// Starts under `config`, with no advert whose end would bring up the daily objective.
    void open() {
        server.answerOnce("getconfig", config.dump());
        anna.options.ads = host::AdMode::Absent;
        anna.start();
        anna.reachHub();
    }

    void openChallenges(const Json::Array& list) {
        // Queued before the tap, so that the list is ready when the challenge hub asks for it.
        server.answerOnce("getSfide", Json(list).dump());
        anna.tapOn("btn_challenge_hub");
        anna.waitFor(scenes::CHALLENGE_HUB);
    }

    void goBack() const {
        anna.back();
        anna.wait(1s);
    }

    TestServer server;
    Phone anna{server};
    Json config = replies::config();
};

// Builds one entry of the server's challenge list. Tests pass {} as the second player where nobody
// has joined yet; the expiry is in seconds.
Json challenge(const char* state, const Json& first, const Json& second, int expiry = 0) {
    Json record = Json::Object{{"id", 1},
                               {"stato", state},
                               {"questionIds", Json::Array()},
                               {"firstPlayer", first},
                               {"expireInSeconds", expiry},
                               {"sfidaFacebook", true}};
    record.set("secondPlayer", second);
    return record;
}

TEST_F(Hub, CountsDownByTheMinuteAndDropsTheObjectiveWithItsDay) {
    Json day = config["objectiveData"];
    // One hour and 30 seconds, shown as 01 00. After 61 s at most 3569 s are left, which is 59
    // minutes and a rest, hence 00 59.
    day.set("remainingSeconds", 3630);
    config.set("objectiveData", day);
    open();
    EXPECT_THAT(anna.texts(), AllOf(Contains("01 00"), Contains("0%").Times(2)));
    anna.wait(61s);
    EXPECT_THAT(anna.texts(), Contains("00 59"));

    // Without the server no new objective can arrive when this one ends. The countdown has to stop
    // at 00 00, and the progress lines must go.
    server.setOffline(true);
    anna.wait(1h);
    EXPECT_THAT(anna.texts(),
                AllOf(Contains("00 00"), Contains(StartsWith("Hai raggiunto")), Not(Contains("0%"))));
}

TEST_F(Hub, ASoloMatchNeedsAWholeLife) {
    open();
    anna.data().setEnergy(99);
    anna.tapOn("btn_sologame");
    EXPECT_EQ(anna.dialog().title, "Oh no!");
    anna.press("Ok");

    // A life is 100 units of energy: 99 was refused above, and 100 is just enough.
    anna.data().setEnergy(100);
    // Empties the log, so that the count below covers the two taps alone.
    anna.usage();
    anna.tapOn("btn_sologame");
    anna.tapOn("btn_sologame");
    anna.waitFor(scenes::SOLO_GAME);
    EXPECT_THAT(anna.usage(), Contains("playSoloGamePressed").Times(1));
}

TEST_F(Hub, WhileAnotherProgramHoldsTheSavedGameItReadsItAndKeepsARefill) {
    open();
    anna.data().setCoins(80);
    anna.data().setEnergy(0);
    auto rival =
        Database::open(anna.options.host.dataFolder / "documents/data.db", Database::Mode::ReadWrite);
    // Holds the lock on the saved game until the ROLLBACK, so nothing that the game changes in
    // between can be written.
    ASSERT_TRUE(rival->run("BEGIN EXCLUSIVE"));
    anna.tapOn("btn_sologame");
    EXPECT_EQ(anna.dialog().title, "Oh no!");
    anna.press("Ok");
    anna.tapOn("life_on");
    anna.waitFor(scenes::ENERGY_STORE);
    anna.tapOn("OK");
    anna.waitFor(scenes::HUB);
    // The countdown goes on, from the refill.
    anna.wait(2s);
    // The refill costs 50, and the screen already shows 30 while the file still holds 80.
    EXPECT_THAT(anna.texts(), AllOf(Contains("30"), Not(Contains("80")), Contains(StartsWith(" 29:5"))));
    EXPECT_EQ(rival->value("SELECT coins FROM QB_USER").integer(), 80);

    ASSERT_TRUE(rival->run("ROLLBACK"));
    // Once the lock is gone, the change that was held back has to reach the file within these 5 s:
    // 30 coins and 500 energy.
    anna.wait(5s);
    EXPECT_EQ(rival->value("SELECT coins FROM QB_USER").integer(), 30);
    EXPECT_EQ(rival->value("SELECT energy FROM QB_USER").integer(), 500);
    anna.tapOn("btn_sologame");
    anna.waitFor(scenes::SOLO_GAME);
}

TEST_F(Hub, TheTelevisionKeyFollowsTheShow) {
    // The show runs from 20 s to 40 s, and the waits below place the taps before, during and after
    // it.
    config.set("nextShowStartTime", 20);
    config.set("nextShowEndTime", 40);
    open();
    // Empties the log first, so that what it returns comes from this one tap.
    const auto tapKey = [this] {
        anna.usage();
        anna.tapOn("btn_play_tv");
        anna.wait(500ms);
        return anna.usage();
    };
    EXPECT_THAT(tapKey(), Contains("playWithTvPressed_showNotOnair"));
    EXPECT_THAT(anna.texts(), Contains(HasSubstr("Aspetta la diretta")));
    goBack();

    anna.wait(10s);
    EXPECT_THAT(tapKey(), Contains("playWithTvPressed_showonair_requestLogin"));
    EXPECT_THAT(anna.texts(), Contains(HasSubstr("Per giocare con la TV")));
    goBack();
    // Set by hand, which spares the login screens; the key then leads on to the connection.
    anna.game().session.user->palvessaUser = "anna";
    EXPECT_THAT(tapKey(), ElementsAre("playWithTvPressed_showonair_openingConnect"));

    anna.wait(20s);
    EXPECT_THAT(tapKey(), IsEmpty());
}

TEST_F(Hub, EveryScreenStandsWithoutAPlayerRecord) {
    server.setOffline(true);
    anna.start();
    anna.game().scenes.goTo(scenes::HUB);
    anna.waitFor("00 00");
    anna.waitFor(scenes::HUB);
    // No config has arrived to tell that a show is on, so the session is told directly.
    anna.game().session.showOnAir = true;
    anna.tapOn("btn_play_tv");
    anna.waitFor(scenes::ACCOUNT);
    EXPECT_THAT(anna.texts(), IsSupersetOf({"+100c", "+50c"}));
    goBack();

    openChallenges({});
    anna.tapOn("btn_stats");
    anna.waitFor("Media Montepremi");
    EXPECT_THAT(server.requests("getSfide"), IsEmpty());
}

TEST_F(Hub, LeftAloneItWakesTheHostAtMostTwiceASecond) {
    open();
    Runtime& runtime = anna.game().runtime;
    int frames = 0;
    // Moves time on as a host would, sleeping as long as the game allows but at least one frame.
    // Two minutes at two wakes a second make the limit of 240. The idle time must have a value
    // throughout, so the hub may never report that it has nothing more to wait for.
    for (const Duration end = runtime.now() + 2min; runtime.now() < end; ++frames) {
        runtime.advance(std::max(runtime.idleTime().value(), FRAME_TIME));
    }
    EXPECT_LE(frames, 240);
}

TEST_F(Hub, ALevelOfTheBoardGameNeedsALifeToo) {
    open();
    HubScene hub(anna.game());
    hub.onLevelPressed(4);
    EXPECT_EQ(anna.game().session.selectedLevel, 4);

    anna.data().setEnergy(99);
    // With 99 energy the level is not taken: the store opens and the selection stays at 4.
    hub.onLevelPressed(5);
    anna.waitFor(scenes::ENERGY_STORE);
    EXPECT_EQ(anna.game().session.selectedLevel, 4);
}

TEST_F(Hub, EachChallengeShowsHowItStandsForThePlayer) {
    const Json self = replies::player();
    const Json other = replies::player(8, "Bruno");
    // The same state can read differently by side: WAITING_FB_OPPONENT is a wait for the first
    // player and an invitation for the second. Times are cut to whole minutes, and hours do not
    // turn into days: 3661 s give 01h 01m, 90,000 s give 25h 00m and 59 s give 00h 00m.
    const struct {
        Json record;
        const char* medal;
        const char* text;
    } cases[] = {
        {challenge("WAITING_OPPONENT", self, {}), "challenge_wait", "?"},
        {challenge("FIRST_PLAYER_PLAYING", replies::player(8, ""), {}), "challenge_wait", "Pippo"},
        {challenge("FIRST_PLAYER_PLAYING", Json::Object{{"id", 8}}, Json::Object{{"id", 7}}),
         "challenge_wait", "Pippo"},
        {challenge("SECOND_PLAYER_PLAYING", self, other, 3661), "challenge_wait", "01h 01m"},
        {challenge("WAITING_FB_OPPONENT", self, other, 90'000), "challenge_wait", "25h 00m"},
        {challenge("WAITING_FB_OPPONENT", other, self, 59), "challenge_play", "00h 00m"},
        {challenge("FIRST_PLAYER_WON", other, self), "challenge_lost", "50"},
        {challenge("TIE", self, other), "challenge_tie", "50"},
        {challenge("EXPIRED", self, {}), "challenge_expired", "50"},
        {challenge("SECOND_PLAYER_WON", other, self), "challenge_won", "250"},
    };
    open();
    for (const auto& [record, medal, text] : cases) {
        SCOPED_TRACE(record.dump());
        openChallenges({record});
        EXPECT_THAT(anna.images(), Contains(medal));
        EXPECT_THAT(anna.texts(), Contains(text));
        // The next pass opens the list from the hub again, with a new answer from the server.
        goBack();
    }
}

TEST_F(Hub, AnInvitationDownTheListIsAcceptedByItsOwnId) {
    const Json other = replies::player(8, "Bruno");
    // Twenty entries with the id 1 stand before the invitation. An accept that took its id from
    // another row would send sfidaid=1 instead of 77.
    Json::Array list(20, challenge("TIE", replies::player(), other));
    list.push_back(challenge("WAITING_FB_OPPONENT", other, replies::player()));
    list.back().set("id", 77);
    open();
    openChallenges(list);
    // Scrolls the long list up, since the invitation stands at its end.
    anna.host().swipe({340, 300}, {340, -2000});
    anna.tapOn("challenge_play");
    anna.wait(3s);
    EXPECT_THAT(server.requests("acceptFBSfida"), ElementsAre(HasSubstr("sfidaid=77")));
}

TEST_F(Hub, TheStatisticsAreRoundedAndGrouped) {
    open();
    openChallenges({});
    anna.tapOn("btn_stats");
    anna.waitFor(scenes::STATS);
    const auto texts = anna.texts();
    // Compares everything from the first label on, so a missing, added or moved figure fails. If
    // the label itself were missing, the range would be empty and fail too.
    EXPECT_THAT(std::vector(std::ranges::find(texts, "Giocate"), texts.end()),
                ElementsAre("Giocate", "6", "Vittorie", "3", "Sconfitte", "2", "Pareggi", "1",
                            "Scalate Finite", "4", "Media Montepremi", "1.251"));
    anna.tapOn("OK");
    anna.wait(1s);
    goBack();
    EXPECT_TRUE(anna.game().scenes.isCurrent(scenes::HUB));
}

TEST_F(Hub, TheStatisticsShowNoFigureBelowNoneNorPastTheLargest) {
    Json player = replies::player();
    // A negative count has to show as 0, and 1e300 as 2^63 - 1, the largest signed 64-bit number.
    player.set("sfidePerse", -2);
    player.set("montepremiMedio", 1e300);
    config = replies::config(player);
    open();
    openChallenges({});
    anna.tapOn("btn_stats");
    anna.waitFor(scenes::STATS);
    const auto texts = anna.texts();
    EXPECT_THAT(std::vector(std::ranges::find(texts, "Sconfitte"), texts.end()),
                ElementsAre("Sconfitte", "0", "Pareggi", "1", "Scalate Finite", "4", "Media Montepremi",
                            "9.223.372.036.854.775.807"));
}

TEST_F(Hub, APlayerWithMoreDiamondsThanTheGameCountsStillPlaysAndHasTheMost) {
    Json player = replies::player();
    // 2^31 is one more than a signed 32-bit number can hold, so 2147483647 is expected. The 1e12
    // games played below stop at the same limit.
    player.set("diamonds", std::int64_t{1} << 31);
    player.set("sfideGiocate", 1e12);
    config = replies::config(player);
    open();
    EXPECT_THAT(anna.texts(), Contains("2147483647"));
    openChallenges({});
    anna.tapOn("btn_stats");
    anna.waitFor(scenes::STATS);
    const auto texts = anna.texts();
    EXPECT_THAT(std::vector(std::ranges::find(texts, "Giocate"), std::ranges::find(texts, "Vittorie")),
                ElementsAre("Giocate", "2.147.483.647"));
}

TEST_F(Hub, RemindsOfTodaysObjectiveOverTheSettingsWhenTheOpeningAdvertEnds) {
    // Starts the phone without open, which would switch off the advert that this test waits for.
    anna.start();
    anna.hurryToHub();
    anna.tapOn("btn_settings");
    anna.waitFor(scenes::SETTINGS);
    // If the reminder had already come, the checks below would say nothing about its appearing
    // over the settings.
    ASSERT_THAT(anna.usage(), Not(Contains("showDailyObjectivePopup"))) << "the advert ended too soon";
    // The opening advert ends 4 s after the start.
    anna.wait(6600ms);
    EXPECT_THAT(anna.usage(), Contains("showDailyObjectivePopup"));
    EXPECT_EQ(anna.game().scenes.overlayName(), scenes::DAILY_OBJECTIVE.name);
    // One step back has to leave the bare hub, with neither the reminder nor the settings on it.
    goBack();
    EXPECT_EQ(anna.game().scenes.overlayName(), "");
    EXPECT_TRUE(anna.game().scenes.isCurrent(scenes::HUB));
}

} // namespace
} // namespace vorbela

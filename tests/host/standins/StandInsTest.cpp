#include "host/standins/StandIns.h"

#include "support/FakeHost.h"

namespace vorbela::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Advert = std::pair<AdsEvent::Type, std::string>;

struct StandInsTest : testing::Test, FakeHost {
    StandInsTest() {
        // The listener belongs to the fixture and not to one run, so adverts gathers the events of
        // every start() until a test clears it.
        scope.listen<AdsEvent>(
            [this](const AdsEvent& event) { adverts.emplace_back(event.type, event.mpt); });
    }

    /// As a new run of the application would.
    Services start(AdMode ads = AdMode::Quiet) {
        // emplace() destroys the previous StandIns first, so a service reference from an earlier
        // start() must not be used after this.
        standIns.emplace(stage, device, StandIns::Options{.ads = ads, .serverUrl = "http://server"});
        const Services services = standIns->services();
        // Purchases left over from an earlier run come back through this callback, so it is bound
        // before a test can wait.
        services.store.init(
            scope.bind([this](const StoreTransaction& made) { transactions.push_back(made); }));
        // The three names return as the mpt of the splash, strip and video events.
        if (services.adPlugin) {
            services.adPlugin->init({{"splash"}, {"strip"}, {"video"}}, {});
        }
        return services;
    }

    void logIn(Facebook& facebook) {
        // The callback given here also receives the answers to later requests, so fetch() needs a
        // logIn() before it.
        facebook.login("1", {},
                       scope.bind([this](const FacebookReport& report) { reports.push_back(report); }));
    }

    // Reads the newest report once 50 ms have passed. At least one report must exist by then, and
    // a response that is not JSON becomes a default Json.
    Json fetch(Facebook& facebook, const std::string& path) {
        facebook.request(path, "");
        wait(50ms);
        return Json::parse(reports.back().response).value_or(Json());
    }

    Scope scope{runtime};
    std::optional<StandIns> standIns;
    std::vector<StoreTransaction> transactions;
    std::vector<FacebookReport> reports;
    std::vector<Advert> adverts;
};

TEST_F(StandInsTest, APurchaseReturnsAtEveryStartUntilItIsFinished) {
    Store& store = start().store;
    store.purchase("declined");
    // The cancelled purchase is reported too, but only the bought one may come back after the
    // restart.
    dialogs.press("Annulla");
    store.purchase("bought");
    dialogs.press("Acquista");
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_EQ(transactions[0].state, StoreTransaction::State::Cancelled);

    transactions.clear();
    Store& restarted = start().store;
    // The unfinished purchase is not delivered from inside init(), only a little later.
    EXPECT_THAT(transactions, IsEmpty());
    wait(50ms);
    ASSERT_EQ(transactions.size(), 1);
    EXPECT_EQ(transactions[0].state, StoreTransaction::State::Purchased);
    EXPECT_EQ(transactions[0].productIdentifier, "bought");

    restarted.finishTransaction(transactions[0]);
    start();
    wait(50ms);
    // Still the one from the second run: a finished transaction is not delivered by the third.
    EXPECT_EQ(transactions.size(), 1);
}

TEST_F(StandInsTest, PurchasesDifferEvenWhenARunRepeatsExactly) {
    for (int run = 0; run < 2; ++run) {
        // With the same seed in both runs, an identifier drawn from this generator alone would
        // come out twice.
        runtime.random().seed(1);
        start().store.purchase("pack");
        dialogs.press("Acquista");
    }
    // Without a wait() after start(), the first purchase, still unfinished, is not delivered again
    // and the count stays at two.
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_NE(transactions[0].identifier, transactions[1].identifier);
}

TEST_F(StandInsTest, FacebookAsksUntilThePlayerAgreesAndThenAnswersLater) {
    Facebook& facebook = start().facebook;
    logIn(facebook);
    dialogs.press("Annulla");
    EXPECT_FALSE(reports.back().succeeded);
    EXPECT_TRUE(fetch(facebook, "me").isNull());

    logIn(facebook);
    dialogs.press("Continua");
    reports.clear();
    logIn(facebook);
    // Once the player has agreed, a login opens no dialog, and its answer still comes only after
    // the call has returned.
    EXPECT_FALSE(dialogs.top());
    EXPECT_THAT(reports, IsEmpty());
    wait(50ms);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].succeeded);

    const Json friends = fetch(facebook, "me/friends")["data"];
    ASSERT_EQ(friends.items().size(), 4);
    EXPECT_EQ(friends.items()[1]["name"].text(), "Marco (demo)");
    // The address starts with the serverUrl that start() passes.
    EXPECT_EQ(friends.items()[1]["picture"]["data"]["url"].text(),
              "http://server/pictures/900000000000002.png");
}

TEST_F(StandInsTest, EachDeviceHasAFacebookAccountOfItsOwn) {
    Facebook& facebook = start().facebook;
    logIn(facebook);
    dialogs.press("Continua");
    const std::string first = fetch(facebook, "me")["id"].text().value_or("");
    EXPECT_THAT(first, testing::MatchesRegex("[0-9]{15}"));
    EXPECT_EQ(fetch(facebook, "me")["id"].text(), first);

    // Neither a restart nor a login follows, so the account has to follow the device id as it
    // stands at the request.
    system.deviceInfo.id = "device-2";
    EXPECT_NE(fetch(facebook, "me")["id"].text(), first);
}

TEST_F(StandInsTest, LeaderboardsKeepTheBestScoreOverARestart) {
    GameNetwork& boards = start().gameNetwork;
    // The best score is in the middle, so keeping the first or the last would fail.
    for (const int score : {900, 1'250'000, 300'000}) {
        boards.setHighScore("a", score);
    }
    start().gameNetwork.showLeaderboards({{"a", "Prima"}, {"b", "Seconda"}});
    EXPECT_THAT(dialogs.top()->text, HasSubstr("Prima: 1.250.000\nSeconda: nessun punteggio"));
}

TEST_F(StandInsTest, ALocalNotificationArrivesAtItsTime) {
    std::vector<std::string> alerts;
    scope.listen<NotificationEvent>([&](const NotificationEvent& event) { alerts.push_back(event.alert); });
    Notifications& notifications = start().notifications;
    notifications.schedule(clock.now() + 2, {.alert = "soon", .badge = 3});
    // Taking a positive present time from INT64_MIN would overflow, yet this one has to count as
    // past and arrive at once.
    notifications.schedule(INT64_MIN, {.alert = "past"});
    notifications.schedule(INT64_MAX, {.alert = "never"});

    wait(1s);
    EXPECT_THAT(alerts, ElementsAre("past"));
    wait(2s);
    EXPECT_THAT(alerts, ElementsAre("past", "soon"));
    // Set by "soon", the only notification that carries a badge.
    EXPECT_EQ(notifications.badgeNumber(), 3);
}

TEST_F(StandInsTest, TheSharingSheetNamesTheServiceAndTellsWhetherItWasSent) {
    Sharing& sharing = start().sharing;
    std::vector<bool> sent;
    for (const char* answer : {"Annulla", "Invia"}) {
        sharing.share({"twitter", "Chi mi sfida?", {}, "https://example.org"},
                      scope.bind([&](bool posted) { sent.push_back(posted); }));
        // With no sheet open, an empty Alert fails the comparisons instead of an empty optional
        // being dereferenced.
        const Alert sheet = dialogs.top().value_or(Alert());
        EXPECT_EQ(sheet.title, "Condividi su Twitter");
        EXPECT_THAT(sheet.text, testing::StartsWith("Chi mi sfida?\nhttps://example.org"));
        dialogs.press(answer);
    }
    EXPECT_THAT(sent, ElementsAre(false, true));
}

TEST_F(StandInsTest, QuietAdvertsShowNothingButTheSponsor) {
    using enum AdsEvent::Type;
    AdPlugin& plugin = *start().adPlugin;
    plugin.showSplashPage();
    plugin.showPoweredBy({80, 270, 320, 50});
    // Even an advert that shows nothing tells of its end later, not within the call.
    EXPECT_THAT(adverts, IsEmpty());
    wait(50ms);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(adverts, ElementsAre(Advert{ClosedByNoAdv, "splash"}, Advert{ClosedByNoAdv, "strip"}));

    adverts.clear();
    plugin.showVideoSponsor();
    // The second call comes while the first sponsor is on screen and adds nothing: one SoundOff,
    // one OnClose and one SoundOn follow.
    plugin.showVideoSponsor();
    EXPECT_THAT(texts(), testing::Contains(HasSubstr("sponsor")));
    wait(4s);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(adverts, ElementsAre(Advert{SoundOff, ""}, Advert{OnClose, "video"}, Advert{SoundOn, ""}));
}

TEST_F(StandInsTest, ADemoPageEndsOnceAndABannerStaysOnScreenUntilItIsRemoved) {
    AdPlugin& plugin = *start(AdMode::Demo).adPlugin;
    plugin.showSplashPage();
    tapOn("Chiudi");
    plugin.showBanner({128, 662, 768, 106});
    // Long enough for a second OnClose of the tapped page to turn up, or for the banner to end by
    // itself.
    wait(5s);
    EXPECT_THAT(adverts, ElementsAre(Advert{AdsEvent::Type::OnClose, "splash"}));

    const auto sights = stage.look(stage.system());
    // Only the banner is left, and its centre must lie within the visible part of the screen.
    ASSERT_EQ(sights.size(), 1);
    EXPECT_TRUE(runtime.screen().visible.contains(sights[0].center));
    plugin.removeAllBanner();
    EXPECT_THAT(texts(), IsEmpty());
}

} // namespace
} // namespace vorbela::host

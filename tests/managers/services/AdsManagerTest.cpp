/*
 * Drives the advert manager against a recording plug-in and checks which calls it makes, in what
 * order, and what else the end of an advert sets off. A test settles the session and scene, builds
 * the manager through start(), then calls it directly or raises an AdsEvent on the runtime's event
 * bus. Session and objective state are read when the manager acts, so tests may change them after
 * start(). The placement name in an event decides what follows: the end of a splash leads to the
 * menu banner or the daily objective, that of a sponsor video to coins.
 */
#include "managers/services/AdsManager.h"

#include "managers/Events.h"
#include "managers/presentation/SoundManager.h"
#include "managers/services/GameNetworkManager.h"
#include "managers/services/ServicesFixture.h"

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum AdsEvent::Type;

struct AdsManagerTest : ServicesFixture {
    // Building the manager here lets a test settle the session first, and a second call replaces
    // the earlier manager. Whatever init() asked of the plug-in is wiped, so expectations begin
    // with the test's own actions.
    AdsManager& start(AdPlugin* plugin) {
        ads.emplace(AdsManager::Links{runtime, plugin, settings, session, sceneManager, sound, networkManager,
                                      usage, [this] { return playingObjective; }});
        ads->init();
        adPlugin.calls.clear();
        return *ads;
    }

    void raise(AdsEvent::Type type, std::string placement = {}) {
        runtime.events().raise(AdsEvent{type, std::move(placement)});
    }

    SoundManager sound{runtime, audio, sceneManager};
    GameNetworkManager networkManager{{runtime, gameNetwork, settings, session, data, usage}};
    bool playingObjective = true;
    // Declared last so that it is destroyed before the sound and game network managers it was
    // given.
    std::optional<AdsManager> ads;
};

TEST_F(AdsManagerTest, AFirstLaunchOnIosIsSparedThreeSplashPages) {
    // Assigning the whole session also drops the fixture's isAndroid = true.
    session = {.isFirstLaunch = true};
    enter(scenes::MENU);
    start(&adPlugin);
    EXPECT_THAT(gameNetwork.inits, IsEmpty());

    // Four requests in a row give nothing, a banner, nothing, and only then a splash page. The
    // first of them also starts the game network, which init() had left alone, and the later ones
    // must not start it again.
    const std::vector<std::vector<std::string>> expected{{}, {"showBanner"}, {}, {"showSplashPage"}};
    for (const auto& calls : expected) {
        ads->showSplashPage();
        EXPECT_EQ(adPlugin.takeCalls(), calls);
        EXPECT_THAT(gameNetwork.inits, SizeIs(1));
    }
}

TEST_F(AdsManagerTest, AnyOtherLaunchShowsTheFirstSplashPage) {
    // The rounds are a first launch on Android and a later launch on iOS, so neither condition
    // holds the splash page back by itself.
    for (const bool android : {true, false}) {
        session = {.isAndroid = android, .isFirstLaunch = android};
        start(&adPlugin).showSplashPage();
        EXPECT_THAT(adPlugin.calls, ElementsAre("showSplashPage"));
    }
}

// With a null plug-in init() starts the game network itself. A touch on the sponsor button is
// still reported, and it is the only usage event this whole run leaves.
TEST_F(AdsManagerTest, WithoutAPlugInTheGameNetworkStartsAtOnceAndNothingElseHappens) {
    start(nullptr);
    EXPECT_THAT(gameNetwork.inits, SizeIs(1));
    EXPECT_FALSE(ads->isVideoSponsorAvailable());

    ads->showSplashPage();
    ads->showBanner(true);
    ads->showPoweredBy();
    ads->showInterstitial();
    ads->showVideoSponsor();
    ads->removeAllBanner();
    ads->launchConnect("token");
    raise(OnClose, "video_ipad");
    EXPECT_THAT(analytics.names, ElementsAre("touchVideoSponsorButton"));
}

// A failed start sets the game network going without any splash request. The end of a splash that
// arrives afterwards must leave the count at one.
TEST_F(AdsManagerTest, APlugInThatFailsToStartStartsTheGameNetworkOnce) {
    start(&adPlugin);
    raise(FailToInit);
    EXPECT_THAT(gameNetwork.inits, SizeIs(1));
    raise(DidHide, "splash_ipad");
    EXPECT_THAT(gameNetwork.inits, SizeIs(1));
}

TEST_F(AdsManagerTest, TheBannerNeedsTheMenuOrForceAndSitsAtTheBottomOfWhatIsVisible) {
    enter(scenes::HUB);
    start(&adPlugin).showBanner();
    EXPECT_THAT(adPlugin.calls, IsEmpty());

    // The visible area starts at a negative corner, but the banner is placed relative to that
    // corner: on the phone x is (568 - 320) / 2 = 124 and y is 360 - 50 = 310.
    runtime.setScreen({.visible = {-44, -20, 568, 360}});
    ads->showBanner(true);
    EXPECT_EQ(adPlugin.area, (Rect{124, 310, 320, 50}));
    session.isIPAD = true;
    ads->showPoweredBy();
    EXPECT_EQ(adPlugin.area, (Rect{172, 662, 768, 106}));
}

TEST_F(AdsManagerTest, AnAdvertThatEndsIsRemovedInThePlatformsWay) {
    struct Case {
        bool android;
        std::string placement;
        std::vector<std::string> calls;
    };
    // On iOS the start of the placement name picks the first removal call, an unknown name picks
    // none, and removeInterstitial always follows. On Android removeAllBanner covers whatever name
    // comes in.
    const Case cases[] = {
        {false, "splash_iphone", {"removeSplash", "removeInterstitial"}},
        {true, "splash_android", {"removeAllBanner"}},
        {false, "poweredby_ipad", {"removeBanner", "removeInterstitial"}},
        {false, "video_iphone", {"removeAllBanner", "removeInterstitial"}},
        {false, "unknown", {"removeInterstitial"}},
        {true, "unknown", {"removeAllBanner"}},
    };
    // Without this the end of a splash could also open the daily objective, which is not what the
    // table is about.
    playingObjective = false;
    start(&adPlugin);
    for (const Case& each : cases) {
        session.isAndroid = each.android;
        raise(LockedByFreq, each.placement);
        EXPECT_EQ(adPlugin.takeCalls(), each.calls) << each.placement;
    }
}

TEST_F(AdsManagerTest, OnlyASponsorVideoThatWasShownGivesCoins) {
    std::vector<int> gifts;
    scope.listen<GiveFreeCoinsEvent>([&](const GiveFreeCoinsEvent& event) { gifts.push_back(event.coins); });
    start(&adPlugin);
    // These three also end an advert, but none of them means the video was seen, so a sponsor
    // placement earns nothing here.
    for (const AdsEvent::Type type : {FailToReceiveAd, ClosedByNoAdv, LockedByFreq}) {
        raise(type, "video_android");
    }
    raise(OnClose, "poweredby_android");
    EXPECT_THAT(gifts, IsEmpty());

    // Both ways of closing a shown video pay 50 coins. Only the video part of the name matters:
    // the session is Android, yet "video_tablet" pays as well.
    raise(DidHide, "video_android");
    raise(OnClose, "video_tablet");
    EXPECT_THAT(gifts, ElementsAre(50, 50));
}

TEST_F(AdsManagerTest, AfterASplashTheMenuGetsItsBannerUnlessItIsLeft) {
    enter(scenes::MENU);
    start(&adPlugin);
    raise(OnClose, "splash_android");
    // The two waits bracket the delay: nothing but the removal after 450 ms, the banner by 550 ms.
    // The daily objective stays closed although one is being played, because this is the menu.
    wait(450ms);
    EXPECT_THAT(adPlugin.takeCalls(), ElementsAre("removeAllBanner"));
    wait(100ms);
    EXPECT_THAT(adPlugin.takeCalls(), ElementsAre("showBanner"));
    EXPECT_EQ(sceneManager.overlayName(), "");

    raise(OnClose, "splash_android");
    // The menu is left while the banner is still pending, so even a full second later it must not
    // appear over the hub.
    enter(scenes::HUB);
    wait(1s);
    EXPECT_THAT(adPlugin.calls, ElementsAre("removeAllBanner"));
}

TEST_F(AdsManagerTest, AfterASplashTodaysObjectiveIsShownOutsideAGame) {
    start(&adPlugin);
    enter(scenes::SOLO_GAME);
    raise(ClosedByNoAdv, "splash_android");
    EXPECT_EQ(sceneManager.overlayName(), "");

    enter(scenes::HUB);
    // False comes first because the overlay opened by the true round would stay up and spoil the
    // comparison. Only that round is reported to analytics.
    for (const bool playing : {false, true}) {
        playingObjective = playing;
        raise(ClosedByNoAdv, "splash_android");
        EXPECT_EQ(sceneManager.overlayName() == scenes::DAILY_OBJECTIVE.name, playing);
    }
    EXPECT_THAT(analytics.names, ElementsAre("showDailyObjectivePopup"));
}

TEST_F(AdsManagerTest, TodaysObjectiveTakesThePlaceOfAnyOverlayButTheCoinStore) {
    const auto blank = [this] { return std::make_unique<BlankScene>(runtime); };
    sceneManager.define(scenes::SETTINGS, blank);
    sceneManager.define(scenes::ACCOUNT, blank);
    sceneManager.define(scenes::COIN_STORE, blank);
    start(&adPlugin);
    enter(scenes::HUB);
    // Opens an overlay, lets it settle for a second, ends a splash, and returns the overlay left
    // after another second. Each call starts with whatever the previous one left open.
    const auto shownAfterASplash = [&](auto overlay) {
        sceneManager.showOverlay(overlay);
        wait(1s);
        raise(OnClose, "splash_android");
        wait(1s);
        return sceneManager.overlayName();
    };
    EXPECT_EQ(shownAfterASplash(scenes::SETTINGS), scenes::DAILY_OBJECTIVE.name);
    EXPECT_EQ(shownAfterASplash(scenes::ACCOUNT), scenes::DAILY_OBJECTIVE.name);
    // The sponsor's video may be playing over it, and only the open store pays for it.
    EXPECT_EQ(shownAfterASplash(scenes::COIN_STORE), scenes::COIN_STORE.name);
}

TEST_F(AdsManagerTest, AnAdvertHoldsTheMusicUntilItGivesItBack) {
    sound.init();
    sound.sceneMusics[scenes::HUB.name] = [this] { sound.playMenuMusic(); };
    enter(scenes::HUB);
    sound.playSceneMusic();
    start(&adPlugin);

    // The looping track stops and the sound manager is marked as waiting; SoundOn brings back one
    // looping track, so the scene's music is neither lost nor doubled.
    raise(SoundOff);
    EXPECT_THAT(audio.looping, IsEmpty());
    EXPECT_TRUE(sound.waitForEvent);
    raise(SoundOn);
    EXPECT_THAT(audio.looping, SizeIs(1));
}

} // namespace
} // namespace vorbela

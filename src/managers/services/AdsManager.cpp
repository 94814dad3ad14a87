/*
 * Turns the game's requests for adverts into plug-in calls, and the plug-in's events into banner
 * removals, free coins, music changes and a reminder of the daily objective. The constructor
 * starts listening and init() hands over the placement lists; the same lists later tell which kind
 * of advert an event is about. The game network is started by whichever comes first: init() when
 * adverts cannot show, a splash request, a plug-in that failed to start, or the end of a splash.
 */
#include "managers/services/AdsManager.h"

#include "managers/Events.h"
#include "managers/GameManager.h"
#include "managers/Playing.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/Settings.h"
#include "managers/presentation/SoundManager.h"
#include "managers/services/GameNetworkManager.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"

#include <algorithm>

namespace vorbela {
namespace {

constexpr int SPLASHES_SPARED = 3;
/// Of those that are spared, this one shows the menu's banner instead.
constexpr int SPLASH_WITH_BANNER = 2;
constexpr auto BANNER_DELAY = 500ms;

constexpr Vec2 PHONE_BANNER_SIZE{320, 50};
constexpr Rect IPAD_BANNER{128, 662, 768, 106};

bool isAmong(const std::string& placement, const std::vector<std::string>& group) {
    return std::ranges::find(group, placement) != group.end();
}

} // namespace

AdsManager::AdsManager(Links links) : links_(std::move(links)), scope_(links_.runtime) {
    scope_.listen<AdsEvent>([this](const AdsEvent& event) { onAdsEvent(event); });
}

void AdsManager::init() {
    splashCounter_ = 0;
    // With no splash page to wait for, the game network can start at once.
    if (!canShow()) {
        links_.gameNetwork.init();
        return;
    }
    const Settings::Ads& ads = links_.settings.ads;
    links_.plugin->init({ads.splashPlacements, ads.poweredByPlacements, ads.videoSponsorPlacements},
                        scope_.bind([this](const std::string& message) {
                            links_.runtime.log().print("Ad plug-in: " + message);
                        }));
}

void AdsManager::showSplashPage() {
    if (!canShow()) {
        return;
    }
    // Counts the requests since init(), not the pages shown.
    ++splashCounter_;
    const Session& session = links_.session;
    // On a first launch outside Android, requests 1 and 3 show no advert, request 2 shows the
    // banner if the menu is current, and from request 4 on the splash page shows.
    if (!session.isFirstLaunch || session.isAndroid || splashCounter_ > SPLASHES_SPARED) {
        links_.plugin->showSplashPage();
    } else if (splashCounter_ == SPLASH_WITH_BANNER) {
        showBanner();
    }
    ensureGameNetwork();
}

void AdsManager::showBanner(bool force) {
    // `force` lifts only the condition of the menu; canShow() applies either way.
    if (canShow() && (force || links_.scenes.isCurrent(scenes::MENU))) {
        links_.plugin->showBanner(bannerArea());
    }
}

void AdsManager::showPoweredBy() {
    if (canShow()) {
        links_.plugin->showPoweredBy(bannerArea());
    }
}

void AdsManager::showInterstitial() {
    if (canShow()) {
        links_.plugin->showInterstitial();
    }
}

void AdsManager::showVideoSponsor() {
    // Reported before the test, so a touch counts even when no video can be shown.
    links_.usage.report("touchVideoSponsorButton");
    if (enabled && isVideoSponsorAvailable()) {
        links_.plugin->showVideoSponsor();
    }
}

void AdsManager::removeAllBanner() {
    // Asks isLoaded() and not canShow(), so that banners can still be removed once `enabled` is
    // false.
    if (isLoaded()) {
        links_.plugin->removeAllBanner();
    }
}

void AdsManager::launchConnect(const std::string& token) {
    if (isLoaded()) {
        links_.plugin->launchConnect(token);
    }
}

Rect AdsManager::bannerArea() const {
    const Rect visible = links_.runtime.screen().visible;
    if (links_.session.isIPAD) {
        // Taking off visible.x measures the fixed rectangle from the left edge of the visible area
        // instead of the screen's.
        return Rect::at(IPAD_BANNER.topLeft() - Vec2{visible.x, 0}, IPAD_BANNER.size());
    }
    const Vec2 spare = visible.size() - PHONE_BANNER_SIZE;
    // Centred across, at the far end of the height: a visible area of 480 by 320 leaves 160 by 270
    // to spare, so the banner sits at 80, 270.
    return Rect::at({spare.x / 2, spare.y}, PHONE_BANNER_SIZE);
}

void AdsManager::ensureGameNetwork() {
    // Several paths lead here, so a network that has already started is left alone.
    if (!links_.gameNetwork.isStarted()) {
        links_.gameNetwork.init();
    }
}

void AdsManager::onAdsEvent(const AdsEvent& event) {
    SoundManager& sound = links_.sound;
    if (event.type == AdsEvent::Type::FailToInit) {
        ensureGameNetwork();
    } else if (event.type == AdsEvent::Type::SoundOn) {
        sound.waitForEvent = false;
        sound.playSceneMusic();
    } else if (event.type == AdsEvent::Type::SoundOff) {
        sound.stopMusic();
        sound.waitForEvent = true;
    } else if (event.endsAdvert() && isLoaded()) {
        onAdvertEnded(event);
    }
}

void AdsManager::onAdvertEnded(const AdsEvent& event) {
    AdPlugin& plugin = *links_.plugin;
    const Settings::Ads& ads = links_.settings.ads;
    // These tests are separate and not a chain: a placement that is in two lists gets both
    // treatments.
    if (isAmong(event.mpt, ads.splashPlacements)) {
        onSplashEnded();
    }
    if (isAmong(event.mpt, ads.poweredByPlacements)) {
        plugin.removeBanner();
    }
    if (isAmong(event.mpt, ads.videoSponsorPlacements)) {
        plugin.removeAllBanner();
        // The end of an advert is not enough for the coins; the event must also say that it had
        // been shown.
        if (event.endsShownAdvert()) {
            links_.runtime.events().raise(GiveFreeCoinsEvent{GameManager::COINS_ON_VIDEOSPONSOR});
        }
    }
    if (links_.session.isAndroid) {
        plugin.removeAllBanner();
    } else {
        plugin.removeInterstitial();
    }
}

void AdsManager::onSplashEnded() {
    ensureGameNetwork();

    SceneManager& sceneManager = links_.scenes;
    if (sceneManager.isCurrent(scenes::MENU)) {
        // showBanner() tests the scene again when the delay is over, so a player who has left the
        // menu by then gets no banner.
        scope_.after(BANNER_DELAY, [this] { showBanner(); });
    } else if (!isPlaying(sceneManager) && sceneManager.overlayName() != scenes::COIN_STORE.name &&
               links_.isPlayingObjectiveOfTheDay()) {
        // It takes the place of any overlay but the coin store, whose sponsor video may still be playing: the
        // store pays for it only while it is open, so there the reminder waits for the next advert.
        links_.usage.reportToAnalyticsOnly("showDailyObjectivePopup");
        sceneManager.showOverlay(scenes::DAILY_OBJECTIVE);
    }

    if (!links_.session.isAndroid) {
        links_.plugin->removeSplash();
    }
}

} // namespace vorbela

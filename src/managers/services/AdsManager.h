#pragma once

#include "platform/runtime/Owner.h"
#include "platform/services/AdPlugin.h"

namespace vorbela {

class GameNetworkManager;
class SceneManager;
class SoundManager;
class Usage;
struct Session;
struct Settings;

/// Decides when an advert may show, and turns the ad plug-in's events into the game's reactions. It also
/// starts the game network, at a moment when no sign-in screen can clash with the splash page.
class AdsManager {
public:
    struct Links {
        Runtime& runtime;
        /// Null where there is none: then nothing is shown.
        AdPlugin* plugin;
        const Settings& settings;
        const Session& session;
        SceneManager& scenes;
        SoundManager& sound;
        GameNetworkManager& gameNetwork;
        Usage& usage;
        std::function<bool()> isPlayingObjectiveOfTheDay;
    };

    /// Listens to the plug-in from now on.
    explicit AdsManager(Links links);

    bool enabled = true;
    bool videoSponsorEnabled = true;

    void init();

    bool isLoaded() const { return links_.plugin != nullptr; }
    bool isVideoSponsorAvailable() const { return isLoaded() && videoSponsorEnabled; }

    /// A first launch on iOS is spared the first three.
    void showSplashPage();
    /// Unless forced, only on the start menu.
    void showBanner(bool force = false);
    void showPoweredBy();
    void showInterstitial();
    /// A `GiveFreeCoinsEvent` follows if the player has watched it.
    void showVideoSponsor();
    void removeAllBanner();
    /// Opens the broadcaster's companion application with the player's permanent token.
    void launchConnect(const std::string& token);

private:
    bool canShow() const { return enabled && isLoaded(); }
    Rect bannerArea() const;
    void ensureGameNetwork();

    void onAdsEvent(const AdsEvent& event);
    void onAdvertEnded(const AdsEvent& event);
    void onSplashEnded();

    Links links_;
    Scope scope_;
    int splashCounter_ = 0;
};

} // namespace vorbela

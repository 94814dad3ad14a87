#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace vorbela {

/// Raised on the event bus by the ad plug-in.
struct AdsEvent {
    enum class Type {
        FailToInit,
        FailToReceiveAd,
        ClosedByNoAdv,
        LockedByFreq,
        DidHide,
        OnClose,
        SoundOn,
        SoundOff
    };

    Type type = Type::FailToInit;
    /// The placement that it is about, if any.
    std::string mpt;

    /// An advert was shown, and is over.
    bool endsShownAdvert() const { return type == Type::DidHide || type == Type::OnClose; }

    /// An advert is over, whether it was shown or not.
    bool endsAdvert() const {
        return endsShownAdvert() || type == Type::FailToReceiveAd || type == Type::ClosedByNoAdv ||
               type == Type::LockedByFreq;
    }
};

/// The identifiers under which the ad network knows each kind of advert, one for each kind of device.
struct AdPlacements {
    std::vector<std::string> splash;
    std::vector<std::string> poweredBy;
    std::vector<std::string> videoSponsor;
};

/// The ad network's plug-in. It draws above the application, and tells what happened with `AdsEvent`s.
class AdPlugin {
public:
    virtual ~AdPlugin() = default;

    /// `onMessage` hears what the plug-in has to say to a developer.
    virtual void init(const AdPlacements& placements, Callback<const std::string&> onMessage) = 0;

    virtual void showSplashPage() = 0;
    virtual void removeSplash() = 0;

    /// Areas are in points, from the top-left corner of what is visible.
    virtual void showBanner(const Rect& area) = 0;
    virtual void showPoweredBy(const Rect& area) = 0;
    virtual void removeBanner() = 0;
    virtual void removeAllBanner() = 0;

    virtual void showInterstitial() = 0;
    virtual void removeInterstitial() = 0;

    virtual void showVideoSponsor() = 0;

    /// Opens the companion application, logged in with this permanent token.
    virtual void launchConnect(const std::string& token) = 0;
};

} // namespace vorbela

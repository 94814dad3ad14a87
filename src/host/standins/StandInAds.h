#pragma once

#include "platform/device/Dialogs.h"
#include "platform/display/Stage.h"
#include "platform/services/AdPlugin.h"

namespace vorbela::host {

enum class AdMode {
    /// Has no adverts but the sponsor's.
    Quiet,
    /// Shows a card for every placement.
    Demo,
    /// There is no plug-in.
    Absent
};

/// An ad plug-in whose adverts are plain cards. One that fills the screen ends by itself after a few seconds.
class StandInAds final : public AdPlugin {
public:
    StandInAds(Stage& stage, Dialogs& dialogs, AdMode mode);
    ~StandInAds() override { layer_.remove(); }

    void init(const AdPlacements& placements, Callback<const std::string&> onMessage) override;
    void showSplashPage() override;
    void removeSplash() override { splash_.remove(); }
    void showBanner(const Rect& area) override { showStrip(area, "Banner simulato", {}); }
    void showPoweredBy(const Rect& area) override;
    void removeBanner() override { strip_.remove(); }
    void removeAllBanner() override { strip_.remove(); }
    void showInterstitial() override { showPage(interstitial_, "Pubblicità simulata", {}); }
    void removeInterstitial() override { interstitial_.remove(); }
    void showVideoSponsor() override;
    void launchConnect(const std::string& token) override;

private:
    void showStrip(const Rect& area, std::string_view title, const std::string& placement);
    void showPage(NodeRef<>& page, std::string_view title, const std::string& placement);
    /// In quiet mode, reports that there is no advert for the placement and returns true.
    bool declines(const std::string& placement);
    void raiseLater(AdsEvent event);

    Scope scope_;
    Dialogs& dialogs_;
    AdMode mode_;
    AdPlacements placements_;
    NodeRef<> layer_;
    NodeRef<> strip_;
    NodeRef<> splash_;
    NodeRef<> interstitial_;
    NodeRef<> video_;
};

} // namespace vorbela::host

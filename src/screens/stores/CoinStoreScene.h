#pragma once

#include "screens/stores/StoreScene.h"

#include <map>

namespace vorbela {

/// Sells the packs of coins, and gives a few for watching the sponsor's video.
class CoinStoreScene final : public StoreScene {
public:
    explicit CoinStoreScene(Context& context) : StoreScene(context) {}

private:
    void build() override;
    void willEnter() override;
    void entered() override;

    bool hasPacks() const;
    void addPacks(Node& popup);
    void addVideoSpot(Node& popup);

    void onBuy(const std::string& productId);
    void showBusy(Button& button);
    void endBusy();

    void onGiveFreeCoins(int coins);
    void setVideoSpotEnabled(bool enabled);

    /// Null without a pack to show, or without a video.
    NodeRef<Button> videoSpotButton_;
    /// By their product's identifier.
    std::map<std::string, Button*> buyButtons_;
    /// There while a purchase is under way.
    NodeRef<> busyOverlay_;
};

} // namespace vorbela

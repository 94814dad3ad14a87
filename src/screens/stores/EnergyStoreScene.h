#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// Refills the lives for coins, and leads to the coin store when those are too few.
class EnergyStoreScene final : public PopupScene {
public:
    explicit EnergyStoreScene(Context& context) : PopupScene(context) {}

private:
    void build() override;
    void entered() override;

    void onBuyEnergy();
    void offerCoinStore();
};

} // namespace vorbela

#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// Reminds the player of the day's two goals and their prize, above the sponsor's strip.
class DailyObjectivePopup final : public PopupScene {
public:
    explicit DailyObjectivePopup(Context& context) : PopupScene(context) {}

    /// Opens the site of the broadcaster's apps.
    void onAppsUrl();

private:
    void build() override;
    void willEnter() override;
    void willExit() override;
};

} // namespace vorbela

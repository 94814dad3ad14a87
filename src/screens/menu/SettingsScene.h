#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// The sounds switch, and the ways to the player's account and to the broadcaster's apps.
class SettingsScene final : public PopupScene {
public:
    explicit SettingsScene(Context& context) : PopupScene(context) {}

    // No control leads to these three at present.
    void onMusicSwitch(bool on);
    /// Asks first, and returns to the start menu afterwards.
    void onResetGame();
    void onBackHome();

private:
    void build() override;
    void entered() override;
    void dismissed() override;

    void onSoundsSwitch(bool on);

    bool goingHome_ = false;
};

} // namespace vorbela

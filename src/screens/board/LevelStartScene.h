#pragma once

#include "screens/board/LevelScene.h"

namespace vorbela {

class PowerupButton;

/// Shows the selected level's goal, sells power-ups for it, and takes a life to begin it.
class LevelStartScene final : public LevelScene {
public:
    explicit LevelStartScene(Context& context) : LevelScene(context) {}

private:
    void build() override;
    void entered() override;
    void willExit() override;

    void showGoal();
    void onPowerupTapped(PowerupButton& button);
    void showPowerupHelp(const PowerupButton& button);
    void onPlayPressed();
    /// Why the level cannot begin, in words for the player.
    std::optional<std::string> obstacle(int cost) const;

    std::vector<PowerupButton*> powerupsBtns_;
    NodeRef<> helpPopup_;
    bool paid_ = false;
};

} // namespace vorbela

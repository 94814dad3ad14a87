#pragma once

#include "platform/display/Text.h"
#include "screens/FullScene.h"

namespace vorbela {

class Button;
class TopBar;

/// What the two screens between matches share: the top bar, a column of keys under the player's name, a side
/// panel, and a way back.
class LobbyScene : public FullScene {
protected:
    using FullScene::FullScene;

    /// The top-left button and the back key.
    virtual void onMenuPressed() = 0;

    void willEnter() override;
    void entered() override;
    void willExit() override;
    void overlayClosed(std::string_view name) override;

    /// Adds all that is shared. The side panel reaches from `sideLeft` to the edge of the window.
    void addFrame(const std::string& backFrame, float sideLeft);
    /// A big key of the column on the left.
    Button& addMenuKey(std::string_view sheet, const std::string& frame, float y,
                       std::function<void()> action);

    /// Shows the player's name, lives, coins and diamonds as they are now.
    void refreshPlayer();

private:
    void onBackPressed() final { onMenuPressed(); }
    void addAccountButton();

    TopBar* topBar_ = nullptr;
    Text* userLabel_ = nullptr;
};

} // namespace vorbela

#pragma once

#include "platform/scenes/Scene.h"
#include "screens/Context.h"

namespace vorbela {

class Button;
struct AppStatusEvent;

/// The first screen. It holds the player back until the game server has answered.
class MenuScene final : public Scene {
public:
    explicit MenuScene(Context& context) : Scene(context.runtime), context_(context) {}
    ~MenuScene() override { retryButton_.remove(); }

private:
    void created() override;
    void willEnter() override;
    void entered() override;
    void willExit() override;
    void overlayOpened(std::string_view name) override;
    void overlayClosed(std::string_view name) override;

    void onAppStatusEvent(const AppStatusEvent& event);
    void onPlayPressed();
    void onTwitterPressed();

    void setWaiting();
    void showNetworkError();
    void setReady();

    Context& context_;
    Button* playButton_ = nullptr;
    NodeRef<> spinner_;
    /// Stands above the modal notice, and so is no part of the view.
    NodeRef<> retryButton_;
};

} // namespace vorbela

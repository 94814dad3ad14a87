#pragma once

#include "game/board/older/PopupButtons.h"
#include "platform/scenes/Scene.h"
#include "screens/Context.h"

namespace vorbela::board {

/// What the host was asked to play, and the engine while it plays it.
struct HostState {
    GameMode gameMode = GameMode::Classic;
    bool older = false;
    std::weak_ptr<BoardEngine> engine;
};

/// The scene around the board. Each visit plays the selected level once.
class GameScene final : public Scene {
public:
    GameScene(Context& context, std::shared_ptr<HostState> host)
        : Scene(context.runtime), context_(context), host_(std::move(host)) {}

private:
    void created() override {}
    void willEnter() override;
    void exited() override;

    BoardServices services() const;
    void buildEngine();
    void listenToEngine();
    void showPausePopup();
    /// `frame` is of the sheet "gui".
    void addPauseButton(Node& popup, const std::string& frame, ImageButton::Options button);
    bool onPauseButton(const ImageButton::Release& release);

    Context& context_;
    std::shared_ptr<HostState> host_;
    SuperLayer superLayer_;
    std::shared_ptr<BoardEngine> engine_;
    std::optional<PopupButtons> olderButtons_;
};

} // namespace vorbela::board

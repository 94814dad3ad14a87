#pragma once

#include "game/board/BoardEngine.h"
#include "ui/spare/ImageButton.h"

namespace vorbela::board {

/// The older variant's answer to the buttons on its host's popups.
class PopupButtons {
public:
    PopupButtons(Runtime& runtime, const BoardServices& services, BoardEngine& engine, SuperLayer& superLayer)
        : services_(services), engine_(engine), superLayer_(superLayer), scope_(runtime) {}

    /// The `onEvent` of the buttons "replayBtn", "menuBtn", "askMenuBtn", "nextBtn" and "resumeBtn". Whatever
    /// the id, the touch is taken and the popup fades away.
    bool buttonHandler(const ImageButton::Release& release);

private:
    void act(std::string_view id);
    void startLater();
    void nextLevel();

    BoardServices services_;
    BoardEngine& engine_;
    SuperLayer& superLayer_;
    Scope scope_;
    /// The popup that is on its way out, whose buttons count no more.
    NodeRef<> fading_;
};

} // namespace vorbela::board

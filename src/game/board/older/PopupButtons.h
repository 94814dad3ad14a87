#pragma once

#include "game/board/BoardEngine.h"

namespace vorbela::board {

/// The older variant's answer to the buttons on its host's popups.
class PopupButtons {
public:
    PopupButtons(Runtime& runtime, const BoardServices& services, BoardEngine& engine, SuperLayer& superLayer)
        : services_(services), engine_(engine), superLayer_(superLayer), scope_(runtime) {}

    /// For a button that has been released: "replayBtn", "menuBtn", "askMenuBtn", "nextBtn" or "resumeBtn".
    /// Whatever the id, the popup then fades away.
    void buttonHandler(std::string_view id);

private:
    void act(std::string_view id);
    void replayLater();
    void nextLevel();

    BoardServices services_;
    BoardEngine& engine_;
    SuperLayer& superLayer_;
    Scope scope_;
    /// The popup that is on its way out, whose buttons count no more.
    NodeRef<> fading_;
};

} // namespace vorbela::board

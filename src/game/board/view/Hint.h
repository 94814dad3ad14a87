#pragma once

#include "game/board/view/BoardArt.h"
#include "platform/display/Sprite.h"

namespace vorbela::board {

/// The animation that suggests a swap. It starts hidden.
class Hint : public Sprite {
public:
    Hint(Runtime& runtime, const BoardArt& art);

    void show(CellPair move);
    /// Shows the move once the player has hesitated, unless it is hidden or called off before.
    void showLater(CellPair move);
    void callOff() { timer_.cancel(); }
    void hide();

private:
    Timer timer_;
};

} // namespace vorbela::board

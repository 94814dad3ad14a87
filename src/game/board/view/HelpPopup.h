#pragma once

#include "game/board/BoardServices.h"
#include "game/board/model/HelpRecord.h"
#include "platform/display/Node.h"

namespace vorbela::board {

/// A bubble with a message and, where asked, an arrow that bobs. It fades in; its owner removes it.
class HelpPopup : public Group {
public:
    /// `offset` is where its parent stands on the screen, which the bubble does not leave.
    HelpPopup(Runtime& runtime, const BoardKit& kit, const HelpRecord& help, Vec2 panelSize,
              Vec2 offset = {});

private:
    void addPanel(SpritesManager& sprites, const Rect& panel, bool showClose);
    void addArrow(SpritesManager& sprites, Vec2 point, bool up);
};

} // namespace vorbela::board

#pragma once

#include "game/board/BoardServices.h"
#include "screens/PopupScene.h"

namespace vorbela {

/// What the overlays around a level of the match-three game share. They leave the back key alone.
class LevelScene : public PopupScene {
protected:
    explicit LevelScene(Context& context) : PopupScene(context) {}

    void entered() override {}

    board::BoardKit kit() const { return {context_.kit(), context_.particles}; }

    /// The large panel, with its title, its close button and the main button at its foot.
    void addPanel(const std::string& title, const std::string& buttonFrame, std::function<void()> onButton);
};

} // namespace vorbela

#pragma once

#include "platform/scenes/Scene.h"
#include "screens/Context.h"

namespace vorbela::board {

/// A key for each level, which opens the level-start overlay. The selected level's is green.
class MapScene final : public Scene {
public:
    explicit MapScene(Context& context) : Scene(context.runtime), context_(context) {}

private:
    void created() override {}
    void willEnter() override;

    void openLevel(int number);

    Context& context_;
};

} // namespace vorbela::board

#pragma once

#include "screens/board/LevelScene.h"

namespace vorbela {

/// Tells the player that the level is lost, and leads to the map.
class LevelGameoverScene final : public LevelScene {
public:
    explicit LevelGameoverScene(Context& context) : LevelScene(context) {}

private:
    void build() override;
    void entered() override;
    void dismissed() override;
};

} // namespace vorbela

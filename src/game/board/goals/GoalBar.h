#pragma once

#include "game/board/Variant.h"
#include "ui/widgets/SymbolBar.h"

namespace vorbela::board {

/// A bar in the colour of one kind, with a picture of what it counts at its left.
class GoalBar : public SymbolBar {
public:
    static constexpr float WIDTH = 106;

    GoalBar(Runtime& runtime, SpritesManager& sprites, const Look& look, int kind, Picture picture)
        : SymbolBar(runtime, sprites, kind) {
        // Bar and picture together stand in the middle.
        position.x = 8;
        addAt<Image>({-WIDTH / 2 - look.goalPictureGap, 0}, std::move(picture))
            .setScale(look.goalPictureScale);
    }

    /// The bar is full from `count` = `total` on.
    void setProgress(int count, int total) {
        setValue(static_cast<float>(std::min(count, total) * 100) / static_cast<float>(total), true);
    }
};

} // namespace vorbela::board

#pragma once

#include "game/board/GameOverlay.h"
#include "game/board/model/GameMode.h"
#include "ui/Kit.h"

namespace vorbela {

class SymbolBar;

namespace board {

/// The column beside the board: the level's number, the score, the combo bar, and the plates on which the
/// engine puts the goal and the shelf. As a `Bar` it is the combo bar.
class SidePanel final : public Group, public Bar {
public:
    struct Options {
        GameMode gameMode;
        /// Without a shelf its place shows the game's logo.
        bool hasShelf;
        std::function<void()> onPause;
    };

    SidePanel(Runtime& runtime, Kit kit, Options options);

    FXText& lvlLabel() const { return *lvlLabel_; }
    FXText& score() const { return *score_; }

    float value() const override;
    void setValue(float percent, bool animated) override;

private:
    void addPlate(float top, float bottom);
    void addHeading(std::string_view text, float y, Color color);

    FXText* lvlLabel_;
    FXText* score_;
    SymbolBar* combo_;
};

} // namespace board
} // namespace vorbela

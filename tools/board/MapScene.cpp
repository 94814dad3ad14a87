/*
 * Builds a grid of level keys and opens the level-start overlay for the one that is released. The
 * grid is rebuilt on every entry, so the green key shows the level selected at that moment.
 */
#include "board/MapScene.h"

#include "game/board/levels/LevelTable.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "platform/scenes/SceneManager.h"
#include "ui/Backdrop.h"
#include "ui/Key.h"

namespace vorbela::board {
namespace {

constexpr int KEYS_IN_A_ROW = 4;
constexpr Vec2 FIRST_KEY{72, 205};
constexpr Vec2 KEY_PITCH{112, 48};

} // namespace

void MapScene::willEnter() {
    view().removeChildren();
    view().add<Backdrop>(context_.kit(), Stripes{0, 0});
    view().addAt<Image>({SCREEN_CENTER.x + 8, 100}, FileRef{"images/logo.png"}).setScale(0.75F);
    const int count = LevelTable::standard().count();
    for (int number = 1; number <= count; ++number) {
        // Levels count from 1, rows and columns from 0: level 6 gives 5 / 4, so row 1 and column
        // 1, at (72 + 112, 205 + 48) = (184, 253).
        const auto [row, column] = std::div(number - 1, KEYS_IN_A_ROW);
        addKey(view(), context_.kit(),
               {.frame = number == context_.session.selectedLevel ? "btn_green" : "btn_aqua",
                .at = FIRST_KEY + KEY_PITCH * Vec2{static_cast<float>(column), static_cast<float>(row)},
                .label = fmt::format("Livello {}", number),
                .labelSize = 18,
                .onRelease = [this, number] { openLevel(number); }});
    }
}

void MapScene::openLevel(int number) {
    // The overlay is opened without parameters, so the choice must be in the session first.
    context_.session.selectedLevel = number;
    context_.scenes.showOverlay(scenes::LEVEL_START);
}

} // namespace vorbela::board

/*
 * Lays out the column beside the board from top to bottom, all of it in the constructor. The level
 * and score texts are kept as pointers so that the engine can be given them and write to them
 * later. Seen as a bar, the panel holds no value of its own: reads and writes go straight to the
 * combo bar.
 */
#include "board/SidePanel.h"

#include "game/board/view/BoardGeometry.h"
#include "platform/display/Shapes.h"
#include "ui/Theme.h"
#include "ui/widgets/SymbolBar.h"

namespace vorbela::board {
namespace {

constexpr float PLATE_WIDTH = 136;
constexpr int VIOLET_BAR = 8;

} // namespace

SidePanel::SidePanel(Runtime& runtime, Kit kit, Options options) : Group(runtime) {
    // Only x follows the screen; the heights below are fixed within the column.
    followScreen([this](const Rect& screen) { position.x = sideColumnX(screen); });
    kit.sprites.newButton(*this, {.sheet = "gui1",
                                  .frame = "btn_pause",
                                  .overFrame = "btn_pause",
                                  .at = {-53, 19},
                                  .onRelease = std::move(options.onPause)});
    lvlLabel_ = &kit.text.CreateText(*this, {.fontName = "vro", .x = 16, .y = 19});
    lvlLabel_->setScale(0.75F);

    addPlate(37, 89);
    score_ = &kit.text.CreateText(*this, {.fontName = "vro", .y = 54, .color = theme::YELLOW});
    combo_ = &addAt<SymbolBar>({0, 76}, kit.sprites, VIOLET_BAR);
    addHeading("COMBO", 76, WHITE);

    addPlate(92, 177);
    addHeading("OBIETTIVO", 101, theme::LIGHT_BLUE);
    // With numbered levels this plate stays free for the goal; the other modes have a fixed text
    // instead.
    if (!playsNumberedLevels(options.gameMode)) {
        addAt<Text>({0, 140},
                    options.gameMode == GameMode::Zen ? "Riempi la combo,\nsenza fretta"
                                                      : "Fai più punti\nche puoi",
                    theme::keyLabel(15));
    }

    if (options.hasShelf) {
        addPlate(180, 316);
    } else {
        addAt<Image>({4, 252}, FileRef{"images/logo.png"}).setScale(0.38F);
    }
}

float SidePanel::value() const {
    return combo_->value();
}

void SidePanel::setValue(float percent, bool animated) {
    combo_->setValue(percent, animated);
}

// Takes the edges, though the rectangle is placed by its centre: 37 and 89 give a centre of 63 and
// a height of 52.
void SidePanel::addPlate(float top, float bottom) {
    auto& plate = addAt<Rectangle>({0, (top + bottom) / 2}, Vec2{PLATE_WIDTH, bottom - top}, WHITE, 10);
    plate.gradient = Gradient{Color::hex(0x2E2878), Color::hex(0x201B5C)};
    plate.stroke = {1, Color::hex(0x5A4FB8)};
}

void SidePanel::addHeading(std::string_view text, float y, Color color) {
    addAt<Text>({0, y}, text, theme::keyLabel(10)).setColor(color);
}

} // namespace vorbela::board

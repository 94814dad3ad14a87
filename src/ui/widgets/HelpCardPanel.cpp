#include "ui/widgets/HelpCardPanel.h"

namespace vorbela {
namespace {

constexpr float HEIGHT = SCREEN_SIZE.y - 76;
constexpr float CARD_PITCH = 85;

} // namespace

HelpCardPanel::HelpCardPanel(Runtime& runtime, Kit kit) : Group(runtime) {
    kit.sprites.newImageRect(*this, "gui", "canvas_side", {.size = Vec2{WIDTH, HEIGHT}});
    float y = -CARD_PITCH;
    for (const VROHelp help : ALL_HELPS) {
        cards_.push_back(&addAt<HelpCard>({0, y}, kit, help));
        y += CARD_PITCH;
    }
    setEnabled(false);
}

void HelpCardPanel::setEnabled(bool enabled) {
    for (HelpCard* card : cards_) {
        card->setEnabled(enabled && !card->used);
    }
}

void HelpCardPanel::clear() {
    for (HelpCard* card : cards_) {
        card->clear();
    }
}

} // namespace vorbela

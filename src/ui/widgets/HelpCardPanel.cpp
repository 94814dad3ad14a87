/*
 * Stacks the help cards on a side strip whose height follows the visible part of the screen. The
 * cards are built once and afterwards enabled or cleared together.
 */
#include "ui/widgets/HelpCardPanel.h"

namespace vorbela {
namespace {

/// The panel reaches from the top stripe to the bottom one.
constexpr float STRIPES_HEIGHT = 76;
constexpr float CARD_PITCH = 85;

} // namespace

HelpCardPanel::HelpCardPanel(Runtime& runtime, Kit kit) : Group(runtime) {
    Node& base = kit.sprites.newImageRect(*this, "gui", "canvas_side");
    followScreen([&base](const Rect& visible) { base.size = {WIDTH, visible.height - STRIPES_HEIGHT}; });
    // Three cards land at y -85, 0 and 85.
    float y = -CARD_PITCH;
    for (const VROHelp help : ALL_HELPS) {
        // card() looks a card up by the number of its help less 1, so ALL_HELPS has to run in the
        // order of those numbers, from 1.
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

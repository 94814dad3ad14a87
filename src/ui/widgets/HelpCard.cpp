/*
 * Shows a help's picture and cost, and turns taps into events while the card is enabled.
 */
#include "ui/widgets/HelpCard.h"

namespace vorbela {
namespace {

constexpr Vec2 CARD_SIZE{44, 72};
constexpr float DISABLED_ALPHA = 0.6F;

} // namespace

HelpCard::HelpCard(Runtime& runtime, Kit kit, VROHelp help) : Group(runtime), help_(help) {
    // The enum's number picks the image file, so renumbering `VROHelp` means renaming the images.
    add<Image>(FileRef{fmt::format("images/helpcard{}.png", static_cast<int>(help))}, CARD_SIZE);
    auto& price = kit.text.CreateText(*this, {.fontName = "wnump",
                                              .text = fmt::format("{}c", costOf(help)),
                                              .y = 30,
                                              .originY = VerticalAlign::Top,
                                              .textFlow = Align::Center,
                                              .charSpacing = 1,
                                              .charBaseLine = BaseLine::Top});
    price.setScale(0.9F);
}

void HelpCard::setEnabled(bool enabled) {
    alpha = enabled ? 1 : DISABLED_ALPHA;
    clear();
    if (enabled) {
        // A tap does not disarm the card: it raises an event each time, until `clear` or a call
        // with false removes the handler.
        onTap = [this] { tap(); };
    }
}

} // namespace vorbela

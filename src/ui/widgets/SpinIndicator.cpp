/*
 * Places a caption and a fan of arrows at the middle of the screen's bottom edge, where the wheel
 * has its hub. The arrows blink one after another between startAnimation() and stopAnimation().
 */
#include "ui/widgets/SpinIndicator.h"

namespace vorbela {
namespace {

constexpr int ARROW_COUNT = 5;
constexpr float ARROW_RADIUS = 170;
constexpr float ARROW_ANGLE = 15;
constexpr Duration BLINK_TIME = 2s;
constexpr Duration BLINK_STAGGER = 150ms;

} // namespace

SpinIndicator::SpinIndicator(Runtime& runtime, Kit kit) : Group(runtime), blinking_(runtime) {
    position = {SCREEN_CENTER.x, SCREEN_SIZE.y};
    kit.text.CreateText(*this, {.fontName = "vro",
                                .text = "Gira il|Tarvolinaro!",
                                .y = -22,
                                .textFlow = Align::Center,
                                .charSpacing = 2,
                                .lineSpacing = -20,
                                .charBaseLine = BaseLine::Top});
    for (int i = 0; i < ARROW_COUNT; ++i) {
        Node& arrow = *arrows_.emplace_back(&add<Group>());
        arrow.rotation = static_cast<float>(i) * ARROW_ANGLE;
        // The picture sits 170 above its group's origin, so rotating the group moves it along an
        // arc, at 0, 15, 30, 45 and 60 degrees. The negative scale mirrors it.
        kit.sprites.newImageRect(arrow, "gui", "btn_back", {{0, -ARROW_RADIUS}}).scale.x = -1;
    }
}

void SpinIndicator::startAnimation() {
    // Ends earlier blinking, so a second call does not lay another blink over the first.
    stopAnimation();
    Duration delay{};
    for (Node* arrow : arrows_) {
        // Stopping may have left the arrow half faded.
        arrow->alpha = 1;
        // The delay adds up along the row, from 150 ms for the first arrow to 750 ms for the
        // fifth.
        blinking_.blink(*arrow, {.time = BLINK_TIME, .delay = delay += BLINK_STAGGER});
    }
}

} // namespace vorbela

/*
 * Flips its state when a finger comes down, not when it lifts, and draws a filled box with a tick
 * when on.
 */
#include "platform/widgets/Checkbox.h"

namespace vorbela {
namespace {

constexpr Vec2 SIZE{32, 32};
constexpr float CORNER_RADIUS = 8;
constexpr Color ON_COLOR = Color::hex(0x35C274);
constexpr Color OFF_COLOR = BLACK.withAlpha(0.35F);
constexpr Stroke RIM{2, WHITE};
/// From the inner corner, which sees every other point.
constexpr std::array<Vec2, 6> TICK{
    {{-2.5F, 2}, {6.5F, -7.5F}, {9.5F, -4.5F}, {-2.5F, 8}, {-9.5F, 1}, {-6.5F, -2}}};

} // namespace

Checkbox::Checkbox(Runtime& runtime, bool on, std::function<void(bool)> onPress)
    : Node(runtime, SIZE), isOn(on) {
    onTouch = [this, onPress = std::move(onPress)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began) {
            // The state changes before the call, so onPress may read isOn or set it back, and draw
            // follows whichever value is left.
            isOn = !isOn;
            if (onPress) {
                onPress(isOn);
            }
        }
        return true;
    };
}

void Checkbox::draw(const Canvas& canvas) const {
    // Drawn in by the rim's width to leave room for the stroke inside the box.
    const auto outline = roundedOutline(box().grown(-RIM.width), CORNER_RADIUS);
    canvas.polygon(outline, {isOn ? ON_COLOR : OFF_COLOR});
    canvas.outline(outline, RIM);
    if (isOn) {
        canvas.polygon(TICK, {WHITE});
    }
}

} // namespace vorbela

/*
 * Draws an arc between two pictures and a figure on top, both set by update().
 */
#include "ui/widgets/ProgressRing.h"

#include "ui/Theme.h"

namespace vorbela {
namespace {

constexpr float RADIUS = 25;
constexpr float LABEL_ROOM = 35;
constexpr float LABEL_Y = 10;

} // namespace

ProgressRing::ProgressRing(Runtime& runtime, Kit kit, int percent) : Group(runtime) {
    kit.sprites.newImageRect(*this, "gui", "circount_back");
    // Starts with no sweep; the update at the end gives it its first value.
    circle_ = &addAt<Arc>({0, -1}, 0.F, 0.F, RADIUS, theme::GREEN);
    kit.sprites.newImageRect(*this, "gui", "circount_front");
    label_ = &kit.text.CreateText(
        *this,
        {.fontName = "wnump", .textFlow = Align::Center, .charSpacing = 0, .charBaseLine = BaseLine::Top});
    update(percent);
}

void ProgressRing::update(int percent) {
    // 25 percent sweeps 90 degrees.
    circle_->setSweep(static_cast<float>(percent) * 360 / 100);
    label_->setText(fmt::format("{}%", percent));
    // The scale goes back to 1 before fitting, or the shrinking done for "100%" would carry over
    // to a later "5%".
    label_->setPose({.y = LABEL_Y, .scale = 1});
    label_->shrinkToFit(LABEL_ROOM);
}

} // namespace vorbela

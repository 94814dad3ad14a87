/*
 * Shows the seconds left as a number and as a sector that grows with the share of the phase
 * already gone.
 */
#include "game/quiz/views/ClimbClock.h"

#include "ui/Theme.h"

namespace vorbela {
namespace {

constexpr float SECTOR_RADIUS = 29;

} // namespace

ClimbClock::ClimbClock(Runtime& runtime, Kit kit) : Group(runtime) {
    kit.sprites.newImageRect(*this, "game", "timer_back");
    sector_ = &add<Arc>(0, 0, SECTOR_RADIUS, theme::YELLOW);
    kit.sprites.newImageRect(*this, "game", "timer_front");
    label_ = &add<Text>("0", TextStyle{.size = 18});
}

void ClimbClock::updateTimer(int secondsLeft, int phaseSeconds) {
    label_->setText(std::to_string(secondsLeft));
    // With 75 of 150 seconds left the sweep is 180 degrees, and at 0 it is the full 360.
    sector_->setSweep(360 - 360 * static_cast<float>(secondsLeft) / static_cast<float>(phaseSeconds));
}

} // namespace vorbela

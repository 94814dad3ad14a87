/*
 * Shows the time used as a tube that empties from the top, past a star at each limit. The value is
 * the elapsed percentage, so 0 is a full tube and 100 an empty one.
 */
#include "board/TimeGauge.h"

#include "ui/Theme.h"

#include <algorithm>

namespace vorbela::board {
namespace {

constexpr Vec2 FILL_SIZE{9, 306};
constexpr Vec2 STAR_SIZE{18, 18};
/// The share of the time, in percent, up to which each star is kept.
constexpr std::array STAR_LIMITS{40.F, 65.F, 85.F};
constexpr Color CALM = Color::hex(0x1FC4CC);
constexpr Color URGENT = Color::hex(0xFF6B6B);

/// Returns the fill.
Rectangle& addTube(Node& gauge) {
    gauge.add<Rectangle>(FILL_SIZE + Vec2{5, 5}, theme::INK, 7).stroke = {1, Color::hex(0x5A4FB8)};
    auto& fill = gauge.addAt<Rectangle>({0, FILL_SIZE.y / 2}, FILL_SIZE, CALM, FILL_SIZE.x / 2);
    // Anchored at its foot, so that a smaller height lowers the surface.
    fill.anchor = anchors::BOTTOM;
    return fill;
}

} // namespace

TimeGauge::TimeGauge(Runtime& runtime, SpritesManager& sprites) : Group(runtime), fill_(addTube(*this)) {
    for (const float limit : STAR_LIMITS) {
        // Puts the star where the surface stands at its limit: for 40, y is 306 * (0.4 - 0.5) =
        // -30.6, above the centre.
        const Placement place{{0, FILL_SIZE.y * (limit / 100 - 0.5F)}, STAR_SIZE};
        // The unlit star shares the lit one's place and shows once that is hidden.
        sprites.newImageRect(*this, "gui1", "star_off", place);
        stars_.push_back(&sprites.newImageRect(*this, "gui1", "star_on", place));
    }
}

void TimeGauge::setValue(float percent, bool animated) {
    // Stored first, because `activeStars` reads it for the colour: above 85 no star is left and
    // the fill turns urgent.
    elapsed_ = percent;
    fill_.fill = activeStars() > 0 ? CALM : URGENT;
    fill_.cancelTransitions();
    fill_.animateTo({.height = FILL_SIZE.y * (1 - percent / 100)}, {.time = animated ? 200ms : 0ms});
    for (std::size_t star = 0; star < stars_.size(); ++star) {
        stars_[star]->visible = percent <= STAR_LIMITS[star];
    }
}

int TimeGauge::activeStars() const {
    return static_cast<int>(
        std::ranges::count_if(STAR_LIMITS, [this](float limit) { return elapsed_ <= limit; }));
}

} // namespace vorbela::board

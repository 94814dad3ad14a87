/*
 * Shows caught stars over three dim placeholders. The lit stars exist from the start but are
 * hidden; an update compares each one's visibility with the scoreboard, and a star that has just
 * turned visible flies in from the square where it was caught.
 */
#include "game/board/goals/StarsIndicator.h"

#include "game/board/view/BoardGeometry.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"

namespace vorbela::board {
namespace {

constexpr std::array<Vec2, STARS_TO_CATCH> PLACES{{{-50, 0}, {0, 0}, {50, 0}}};
constexpr auto FLIGHT_TIME = 800ms;

} // namespace

StarsIndicator::StarsIndicator(Runtime& runtime, const BoardKit& kit, const BoardArt& art)
    : GoalIndicator(runtime), particles_(kit.particles), look_(art.look()) {
    setScale(0.8F);
    for (const Vec2 place : PLACES) {
        addAt<Image>(place, FileRef{"images/starOff.png"});
    }
    for (const Vec2 place : PLACES) {
        auto& star = addAt<Group>(place);
        star.setScale(look_.cellScale);
        star.visible = false;
        star.add<Image>(art.content(POWERUPS_STAR));
        slots_.push_back({&star, &star.add<ParticleEmitter>(
                                     art.fairyDust(), Emission{.perSecond = 20, .duration = FLIGHT_TIME})});
    }
}

void StarsIndicator::updateIndicators(const Grid& /*grid*/, const Scoreboard& scoreboard,
                                      std::optional<CellRef> caughtAt) {
    for (int number = 1; const Slot& slot : slots_) {
        // Sets the new visibility and keeps the old one in a single step. With 2 stars caught,
        // slots 1 and 2 are lit and 3 is not.
        const bool wasLit = std::exchange(slot.star->visible, number++ <= scoreboard.caughtStars());
        // Without a square to start from, the star simply appears in its place.
        if (slot.star->visible && !wasLit && caughtAt) {
            flyIn(slot, *caughtAt);
        }
    }
}

void StarsIndicator::flyIn(const Slot& slot, CellRef from) {
    // Stars are direct children of this group, so their start has to be in its own scaled
    // coordinates, not the screen's.
    const Vec2 start = screenToLocal(BOARD_ORIGIN + centerOf(from));
    particles_.start(*slot.dust);
    animateFrom(*slot.star, {.x = start.x, .y = start.y}, {.time = FLIGHT_TIME, .easing = easing::inOutQuad});
    // Grows for the first 400 ms and shrinks back for the last 400, landing at its resting size
    // just as the flight ends.
    slot.star->animateTo({.scale = look_.starPopScale}, {.time = FLIGHT_TIME / 2});
    slot.star->animateTo({.scale = look_.cellScale}, {.time = FLIGHT_TIME / 2, .delay = FLIGHT_TIME / 2});
}

} // namespace vorbela::board

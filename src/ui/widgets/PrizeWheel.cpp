/*
 * Draws the wheel as tokens between a back and a front picture and turns the whole group. A swipe
 * only calls `onSwipe`; the owner decides whether to call spin().
 */
#include "ui/widgets/PrizeWheel.h"

#include "ui/SwipeManager.h"
#include "ui/widgets/MascotToken.h"

namespace vorbela {
namespace {

constexpr int TOKEN_COUNT = 52;
constexpr float TOKEN_SCALE = 0.96F;
constexpr Duration SPIN_TIME = 2s;
constexpr int LEAST_TURN = 271;
constexpr int MOST_TURN = 720;

} // namespace

PrizeWheel::PrizeWheel(Runtime& runtime, Kit kit, std::function<void()> onSwipe, std::function<void()> onStop)
    : Group(runtime), onSwipe_(std::move(onSwipe)), onStop_(std::move(onStop)) {
    // The hub lies on the bottom edge of the screen.
    position = {SCREEN_CENTER.x, SCREEN_SIZE.y};
    kit.sprites.newImageRect(*this, "tarvolinaro", "back");
    for (int i = 0; i < TOKEN_COUNT; ++i) {
        auto& token = kit.sprites.newImageRect(*this, "tarvolinaro", "tvl", {.anchor = anchors::BOTTOM});
        // All tokens share the hub as their foot and fan out in steps of about 6.9 degrees. The
        // cast keeps the division from dropping fractions.
        token.rotation = static_cast<float>(i) * 360 / TOKEN_COUNT;
        token.setScale(TOKEN_SCALE);
    }
    kit.sprites.newImageRect(*this, "tarvolinaro", "front");
}

void PrizeWheel::spin(std::function<void()> done) {
    const auto turn = static_cast<float>(runtime().random().between(LEAST_TURN, MOST_TURN));
    // The turn is added to the current rotation, so the wheel goes on from where it stopped: from
    // 300, a turn of 400 ends at 700. `onStop_` is copied, not moved, and so remains for the next
    // spin.
    animateTo({.rotation = rotation + turn}, {.time = SPIN_TIME,
                                              .easing = easing::inOutExpo,
                                              .tag = WHEEL_TAG,
                                              .onComplete = done ? std::move(done) : onStop_});
}

void PrizeWheel::setEnabled(bool enabled) {
    if (!enabled) {
        onTouch = nullptr;
    } else if (!onTouch) {
        // A listener already in place is kept when the wheel is enabled twice.
        SwipeManager::moveListener(*this, [this](const SwipeEvent&) { onSwipe_(); });
    }
}

} // namespace vorbela

#include "ui/spare/Indicators.h"

#include "platform/display/Shapes.h"

#include <algorithm>

namespace vorbela {
namespace {

constexpr Vec2 DOT_SIZE{10, 10};
constexpr float DOT_PITCH = 14;

constexpr float LED_WIDTH = 3;
constexpr float LED_PITCH = 4;
constexpr float UNLIT_ALPHA = 0.3F;

constexpr int MOST_STARS = 3;
constexpr float LOCKED_ALPHA = 0.7F;

} // namespace

Dots::Dots(Runtime& runtime, Kit kit, int count)
    : Group(runtime),
      normal_(kit.sprites.picture("gui1", "dot_normal")),
      active_(kit.sprites.picture("gui1", "dot_active")) {
    for (int i = 0; i < count; ++i) {
        dots_.push_back(
            &addAt<Image>({static_cast<float>(2 * i - count + 1) * DOT_PITCH / 2, 0}, normal_, DOT_SIZE));
    }
}

void Dots::setActive(int number) {
    for (Image* dot : dots_) {
        dot->picture = --number == 0 ? active_ : normal_;
    }
}

LedBar::LedBar(Runtime& runtime, Vec2 extent, float fraction) : Group(runtime) {
    const auto count = static_cast<int>(std::ceil(extent.x / LED_PITCH));
    for (int i = 0; i < count; ++i) {
        addAt<Rectangle>({static_cast<float>(i) * LED_PITCH, 0}, Vec2{LED_WIDTH, extent.y}).anchor =
            anchors::LEFT;
    }
    update(fraction);
}

void LedBar::update(float fraction) {
    auto lit = static_cast<int>(fraction * static_cast<float>(children().size()));
    for (const auto& led : children()) {
        led->alpha = lit-- > 0 ? 1 : UNLIT_ALPHA;
    }
}

LevelElement::LevelElement(Runtime& runtime, Kit kit, const Level& level)
    : Group(runtime), next(!level.locked && !level.played) {
    const bool hasStars = level.played && !level.locked;
    auto& badge = kit.sprites.newImageRect(
        *this, "gui1", hasStars ? fmt::format("lvl_{}", std::min(level.stars, MOST_STARS)) : "lvl");
    badge.alpha = level.locked ? LOCKED_ALPHA : 1;
    number_ = kit.text.CreateText(
        *this, {.fontName = "ag", .text = std::to_string(level.number), .charSpacing = -40});
    number_->setScale(level.number > 9 ? 0.7F : 0.8F);
}

} // namespace vorbela

/*
 * Shows a percentage by sliding a coloured strip inside a window of the strip's own size.
 */
#include "ui/widgets/SymbolBar.h"

#include <fmt/core.h>

#include <algorithm>

namespace vorbela {
namespace {

constexpr std::array COLORS{"blue", "yellow", "red", "green", "orange", "red", "orange", "violet"};
constexpr float MIDDLE_WIDTH = 90;
/// What shows of the coloured part at 0 %.
constexpr float LEAST_SHOWN = 9;
constexpr Duration SLIDE_TIME = 200ms;

} // namespace

SymbolBar::SymbolBar(Runtime& runtime, SpritesManager& sprites, int number) : Group(runtime) {
    // Numbers outside 1 to 8 take the nearest end: 0 gives blue and 12 gives violet.
    const char* color = COLORS.at(static_cast<std::size_t>(std::clamp<int>(number, 1, COLORS.size()) - 1));
    const auto piece = [&](const char* name) {
        return sprites.picture("game", fmt::format("jbar_{}_{}", color, name));
    };

    sprites.newImageRect(*this, "game", "score_bar");
    auto& window = add<Container>(Vec2{});
    fill_ = &window.add<Group>();
    const Picture middle = piece("middle");
    fill_->add<Image>(middle, Vec2{MIDDLE_WIDTH, middle.size().y});
    fill_->addAt<Image>({-MIDDLE_WIDTH / 2, 0}, piece("left")).anchor = anchors::RIGHT;
    fill_->addAt<Image>({MIDDLE_WIDTH / 2, 0}, piece("right")).anchor = anchors::LEFT;
    // The window can be sized only once the three pieces are in, and setValue() below needs that
    // size.
    window.size = fill_->bounds().size();
    setValue(0);
}

void SymbolBar::setValue(float percent, bool animated) {
    // The value is kept as given; only the strip's place is limited to 0 to 100.
    value_ = percent;
    const float hiddenAtZero = fill_->parent()->size.x - LEAST_SHOWN;
    // In a window 109 wide, the strip stands at -100 for 0 percent, at -50 for 50 and at 0 for
    // 100.
    const Pose place{.x = -hiddenAtZero * (1 - std::clamp(percent, 0.F, 100.F) / 100)};
    // A slide still under way would otherwise pull the strip off its new place.
    fill_->cancelTransitions();
    if (animated) {
        fill_->animateTo(place, {.time = SLIDE_TIME});
    } else {
        fill_->setPose(place);
    }
}

} // namespace vorbela

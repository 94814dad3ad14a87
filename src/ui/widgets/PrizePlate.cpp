/*
 * Writes the amount on a stretchable plate and fits the plate's width to the text at each update.
 */
#include "ui/widgets/PrizePlate.h"

#include "ui/Label.h"

#include <algorithm>

namespace vorbela {
namespace {

/// The plate's own lettering and its round end do not stretch.
constexpr Border PLATE_BORDER{{64, 0}, {14, 0}};
constexpr float LABEL_Y = 10;
constexpr float RIGHT_MARGIN = 6;

} // namespace

// The figures start at 60 on a plate with a given frame and at 68 on the default one.
PrizePlate::PrizePlate(Runtime& runtime, Kit kit, std::optional<int> coins, int diamonds,
                       std::optional<std::string_view> frame)
    : Node(runtime),
      labelLeft_(frame ? 60 : 68),
      base_(add<NineSlice>(kit.sprites.picture("gui", frame.value_or("prize")), std::nullopt, PLATE_BORDER)),
      label_(addFigures(*this, kit, {.at = {0, LABEL_Y}, .origin = Align::Left})) {
    anchor = anchors::LEFT;
    update(coins, diamonds);
}

void PrizePlate::update(std::optional<int> coins, int diamonds) {
    // 50 coins and 2 diamonds give "50c +2d"; no coins and no diamonds give "c".
    const std::string amount = (coins ? std::to_string(*coins) : "") + "c";
    label_.setText(diamonds > 0 ? fmt::format("{} +{}d", amount, diamonds) : amount);
    const Vec2 natural = base_.picture.size();
    // A text 100 wide on the default plate needs 68 + 100 + 6 = 174; the picture's own width is
    // the minimum.
    size = base_.size = {std::max(natural.x, labelLeft_ + label_.maxLineWidth() + RIGHT_MARGIN), natural.y};
    // Has to follow the resizing, because box() depends on the size.
    label_.position.x = box().x + labelLeft_;
}

} // namespace vorbela

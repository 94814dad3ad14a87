/*
 * Builds one fixed row: a card, a head strip with the day, the stars and the cost. The entry and
 * the selection are read only during construction, so a change of either needs a new row. One
 * blend mode, chosen in the constructor, is shared by the stars and the cost figures so that they
 * match the card's tint.
 */
#include "ui/widgets/ObjectiveRow.h"

#include "ui/Theme.h"
#include "ui/widgets/PrizePlate.h"

namespace vorbela {
namespace {

constexpr Color PLAYED_TINT{0.6F, 0.6F, 0.6F};
constexpr Color ON_SALE_TINT{0.6F, 0.9F, 1};

constexpr float HEAD_HEIGHT = 18;
constexpr float DAY_INDENT = 9;

/// The stars and the cost stand level.
constexpr float BODY_Y = 7;
constexpr int MAX_STARS = 3;
constexpr float FIRST_STAR_X = 19;
constexpr float STAR_STEP = 25;
constexpr float COST_MARGIN = 5;

} // namespace

ObjectiveRow::ObjectiveRow(Runtime& runtime, Kit kit, Vec2 extent, const ObjectiveEntry& entry, bool selected)
    : Node(runtime, extent) {
    Node& card = kit.sprites.newImageRect(*this, "gui2", "obj_base", {.size = size});
    if (!selected) {
        // Selection comes before the played state: a selected card keeps its own colours either
        // way.
        card.tint = entry.played ? PLAYED_TINT : ON_SALE_TINT;
    }
    addHead(kit, entry.day);
    // Gold greys well with a played card, but would turn olive on a blue one.
    const Blend gold = entry.played && !selected ? Blend::Multiply : Blend::Normal;
    addStars(kit, entry.description.stars, gold);
    addCost(kit, entry.description.cost, gold);
}

void ObjectiveRow::addHead(Kit kit, const std::string& day) {
    const Rect head = Rect::at(box().topLeft(), {size.x, HEAD_HEIGHT});
    kit.sprites.newImageRect(*this, "gui2", "obj_head", {head.center(), head.size()}).blend = Blend::Multiply;
    // The text is centred on the head and narrower by the indent on both sides, so its
    // left-aligned words start 9 in from the edge. A day too long for that ends in an ellipsis.
    const TextStyle style{.font = SYSTEM_FONT_BOLD,
                          .size = 13,
                          .color = theme::DARK_BLUE,
                          .align = Align::Left,
                          .width = size.x - 2 * DAY_INDENT,
                          .overflow = Overflow::Ellipsis};
    addAt<Text>(head.center(), day, style);
}

void ObjectiveRow::addStars(Kit kit, int stars, Blend gold) {
    for (int place = 0; place < MAX_STARS; ++place) {
        // Counted from the card's left edge, the stars stand at 19, 44 and 69 whatever the row's
        // width.
        const Vec2 at{box().x + FIRST_STAR_X + STAR_STEP * static_cast<float>(place), BODY_Y};
        // Two stars give gold, gold, grey. A count above 3 fills all three places, and 0 leaves
        // them all grey.
        kit.sprites.newImageRect(*this, "gui", place < stars ? "star" : "star_grey", {at}).blend = gold;
    }
}

void ObjectiveRow::addCost(Kit kit, int cost, Blend gold) {
    // Held by its right edge, the plate grows to the left, towards the stars, when the cost is
    // long.
    auto& plate = addAt<PrizePlate>({box().right() - COST_MARGIN, BODY_Y}, kit, cost, 0, "cost");
    plate.anchor = anchors::RIGHT;
    plate.base().blend = Blend::Multiply;
    plate.label().blend = gold;
}

} // namespace vorbela

/*
 * Builds its four children blank and fills them from one entry in update().
 */
#include "ui/widgets/ObjectiveDetail.h"

#include "ui/Theme.h"

namespace vorbela {
namespace {

// Goal panels are placed by their top-left corner, so x -78 centres them. The first spans y 30 to
// 85 and the second starts at 93, which leaves a gap of 8.
constexpr Vec2 GOAL_SIZE{156, 55};

} // namespace

ObjectiveDetail::ObjectiveDetail(Runtime& runtime, Kit kit)
    : Group(runtime),
      dateLabel_(addAt<Text>({0, 14}, "",
                             TextStyle{.font = SYSTEM_FONT_BOLD,
                                       .size = 12,
                                       .color = theme::DARK_BLUE,
                                       .width = GOAL_SIZE.x,
                                       .overflow = Overflow::Ellipsis})),
      obj1_(addAt<ObjectiveGoalPanel>({-GOAL_SIZE.x / 2, 30}, kit, "", GOAL_SIZE)),
      obj2_(addAt<ObjectiveGoalPanel>({-GOAL_SIZE.x / 2, 93}, kit, "", GOAL_SIZE)),
      prizeBase_(addAt<PrizePlate>({0, 176}, kit, std::nullopt)) {
    // The plate anchors itself at its left edge; centred, it stays in the middle when a longer
    // prize widens it.
    prizeBase_.anchor = anchors::CENTER;
}

void ObjectiveDetail::update(const ObjectiveEntry& entry) {
    const ObjectiveDescription& description = entry.description;
    dateLabel_.setText(entry.day);
    obj1_.updateObjectiveGoal(description.obj1Desc);
    obj2_.updateObjectiveGoal(description.obj2Desc);
    prizeBase_.update(description.prize, description.prizeDiamonds);
}

} // namespace vorbela

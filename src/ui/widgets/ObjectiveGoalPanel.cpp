/*
 * Puts a goal's text on a sheet of paper, with room for a progress ring if a percentage is given.
 * That choice is made once, in the constructor, and later updates cannot add a ring.
 */
#include "ui/widgets/ObjectiveGoalPanel.h"

#include "ui/Theme.h"
#include "ui/widgets/NineSlicePanel.h"

namespace vorbela {

// A percentage of 0 still makes a ring; only a missing one leaves it out.
ObjectiveGoalPanel::ObjectiveGoalPanel(Runtime& runtime, Kit kit, std::string_view goal, Vec2 extent,
                                       std::optional<int> percent)
    : Group(runtime) {
    // The ring hangs over the paper's left end.
    const Rect paper = percent ? Rect{26, 0, extent.x - 26, extent.y - 8} : Rect::at({}, extent);
    // With a ring and an extent of 177 by 55, the paper covers x 26 to 177 and is 47 high, and the
    // text starts at 56 with a width of 118.
    const float textLeft = percent ? 56 : 9;
    addAt<NineSlicePanel>(paper.center(), paper.size(), NineSlicePanel::Look::Paper);
    if (percent) {
        ring_ = &addAt<ProgressRing>({24, paper.height / 2}, kit, *percent);
    }
    label_ = &addAt<Text>({textLeft, paper.height / 2}, goal,
                          TextStyle{.font = SYSTEM_FONT_BOLD,
                                    .size = 11,
                                    .color = theme::DARK_BLUE,
                                    .align = Align::Left,
                                    .width = extent.x - textLeft - 3,
                                    .maxHeight = paper.height - 2});
    label_->anchor = anchors::LEFT;
}

void ObjectiveGoalPanel::updateProgress(int percent) {
    if (ring_) {
        ring_->update(percent);
    }
}

void ObjectiveGoalPanel::updateObjectiveGoal(std::optional<std::string_view> goal,
                                             std::optional<int> percent) {
    if (goal) {
        label_->setText(*goal);
    }
    if (percent) {
        updateProgress(*percent);
    }
}

} // namespace vorbela

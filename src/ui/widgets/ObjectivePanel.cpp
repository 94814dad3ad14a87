/*
 * Shows either the running objective or a note in the same area, above a clock and a key that stay
 * put. showObjective() makes the switch and refills the goals and the prize, while showCountdown()
 * and setKeyLabelled() work independently of it. The children are built once in the constructor
 * and only updated afterwards.
 */
#include "ui/widgets/ObjectivePanel.h"

#include "platform/display/Shapes.h"
#include "ui/Key.h"
#include "ui/Theme.h"
#include "ui/widgets/FlipClock.h"
#include "ui/widgets/NineSlicePanel.h"
#include "ui/widgets/ObjectiveGoalPanel.h"
#include "ui/widgets/PrizePlate.h"

namespace vorbela {
namespace {

constexpr Vec2 SIZE{192, 274};
constexpr float TITLE_Y = 12;

// The first goal spans y 24 to 79 and the second 81 to 136; the prize is centred below them at
// 146.
constexpr Rect FIRST_GOAL{-88, 24, 177, 55};
constexpr Vec2 GOAL_PITCH{0, 57};
constexpr float PRIZE_Y = 146;

// Covers the place of both goals and the prize, and ends at y 158, just above the time base at
// 161.
constexpr Rect NOTE{-89, 23, 178, 135};
constexpr float NOTE_MARGIN = 8;

constexpr Rect TIME_BASE{-89, 161, 178, 106};
constexpr float TIME_BASE_RADIUS = 9;
constexpr float CLOCK_Y = 199;
constexpr Rect KEY{-89, 231, 178, 38};
constexpr const char* KEY_LABEL = "ALTRI OBIETTIVI";

} // namespace

ObjectivePanel::ObjectivePanel(Runtime& runtime, Kit kit, std::function<void()> onMoreObjectives)
    : Group(runtime) {
    // Anchored at its top, the frame hangs down from the panel's origin, which the y values above
    // count from.
    add<NineSlicePanel>(SIZE).anchor = anchors::TOP;
    kit.sprites.newImageRect(*this, "gui2", "sign_obj", {{0, TITLE_Y}});
    addAt<Rectangle>(TIME_BASE.center(), TIME_BASE.size(), theme::LIGHT_BLUE, TIME_BASE_RADIUS);
    addGoals(kit);
    addNote();
    clock_ = &addAt<FlipClock>({0, CLOCK_Y}, kit);
    key_ = &addKey(*this, kit,
                   {.frame = "btn_blue_big",
                    .at = KEY.center(),
                    .size = KEY.size(),
                    .label = KEY_LABEL,
                    .labelSize = 16,
                    .onRelease = std::move(onMoreObjectives)});
    // Comes last because it uses the goals, the prize and the note through pointers that the calls
    // above set. The panel therefore starts with the note.
    showObjective(std::nullopt);
}

void ObjectivePanel::showObjective(const std::optional<ObjectiveEntry>& objective) {
    // Exactly one of the two is visible. While the note shows, the hidden goals keep their last
    // words.
    running_->visible = objective.has_value();
    note_->visible = !objective;
    if (objective) {
        const ObjectiveDescription& words = objective->description;
        // A missing percentage has to become 0: passed on as missing, it would leave the ring at
        // the previous objective's figure.
        firstGoal_->updateObjectiveGoal(words.obj1Desc, objective->data.percentage1.value_or(0));
        secondGoal_->updateObjectiveGoal(words.obj2Desc, objective->data.percentage2.value_or(0));
        prize_->update(words.prize, words.prizeDiamonds);
    }
}

void ObjectivePanel::showCountdown(std::chrono::seconds left) {
    clock_->show(left);
}

void ObjectivePanel::setKeyLabelled(bool labelled) {
    // Only the lettering is changed; the key keeps its place and its action.
    key_->setLabel(labelled ? KEY_LABEL : "");
}

void ObjectivePanel::addGoals(Kit kit) {
    running_ = &add<Group>();
    const auto addGoal = [&](Vec2 corner) {
        // The 0 at the end gives the panel its ring, without which later percentages would be
        // ignored.
        return &running_->addAt<ObjectiveGoalPanel>(corner, kit, "-", FIRST_GOAL.size(), 0);
    };
    firstGoal_ = addGoal(FIRST_GOAL.topLeft());
    secondGoal_ = addGoal(FIRST_GOAL.topLeft() + GOAL_PITCH);
    prize_ = &running_->addAt<PrizePlate>({0, PRIZE_Y}, kit, 0);
    prize_->anchor = anchors::CENTER;
}

void ObjectivePanel::addNote() {
    // The margin comes off all four sides, which leaves 162 by 119 for the text.
    const Rect room = NOTE.grown(-NOTE_MARGIN);
    note_ = &addAt<NineSlicePanel>(NOTE.center(), NOTE.size(), NineSlicePanel::Look::Paper);
    note_->add<Text>("Hai raggiunto il tuo obiettivo!\n\nIniziane un altro per ottenere monete e diamanti.",
                     TextStyle{.font = SYSTEM_FONT_BOLD,
                               .size = 15,
                               .color = theme::DARK_BLUE,
                               .width = room.width,
                               .maxHeight = room.height});
}

} // namespace vorbela

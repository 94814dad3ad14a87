#pragma once

#include "managers/objectives/ObjectiveEntry.h"
#include "platform/display/Node.h"
#include "ui/Kit.h"

namespace vorbela {

class FlipClock;
class ObjectiveGoalPanel;
class PrizePlate;

/// The running objective with its goals and its prize, the time left for it, and the key that offers others.
/// Its origin is the middle of its top edge.
class ObjectivePanel : public Group {
public:
    ObjectivePanel(Runtime& runtime, Kit kit, std::function<void()> onMoreObjectives);

    /// Without an objective, a note invites the player to start another.
    void showObjective(const std::optional<ObjectiveEntry>& objective);
    void showCountdown(std::chrono::seconds left);
    void setKeyLabelled(bool labelled);

private:
    void addGoals(Kit kit);
    void addNote();

    Node* running_ = nullptr;
    Node* note_ = nullptr;
    ObjectiveGoalPanel* firstGoal_ = nullptr;
    ObjectiveGoalPanel* secondGoal_ = nullptr;
    PrizePlate* prize_ = nullptr;
    FlipClock* clock_ = nullptr;
    Button* key_ = nullptr;
};

} // namespace vorbela

#pragma once

#include "managers/objectives/ObjectiveEntry.h"
#include "ui/widgets/ObjectiveGoalPanel.h"
#include "ui/widgets/PrizePlate.h"

namespace vorbela {

/// An objective's day, its two goals and its prize, one below the other. It starts blank, and its origin is
/// the middle of its top edge.
class ObjectiveDetail : public Group {
public:
    ObjectiveDetail(Runtime& runtime, Kit kit);

    void update(const ObjectiveEntry& entry);

private:
    Text& dateLabel_;
    ObjectiveGoalPanel& obj1_;
    ObjectiveGoalPanel& obj2_;
    PrizePlate& prizeBase_;
};

} // namespace vorbela

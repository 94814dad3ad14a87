#pragma once

#include "ui/widgets/ProgressRing.h"

namespace vorbela {

/// One goal of an objective on a sheet of paper. Its origin is its top-left corner.
class ObjectiveGoalPanel : public Group {
public:
    /// With a percentage it has a progress ring on its left.
    ObjectiveGoalPanel(Runtime& runtime, Kit kit, std::string_view goal, Vec2 extent,
                       std::optional<int> percent = {});

    /// Does nothing without a ring.
    void updateProgress(int percent);
    /// What is left out stays as it is.
    void updateObjectiveGoal(std::optional<std::string_view> goal, std::optional<int> percent = {});

private:
    ProgressRing* ring_ = nullptr;
    Text* label_ = nullptr;
};

} // namespace vorbela

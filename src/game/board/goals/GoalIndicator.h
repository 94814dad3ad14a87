#pragma once

#include "game/board/model/Scoreboard.h"
#include "game/board/view/BoardGeometry.h"
#include "platform/display/Node.h"

namespace vorbela::board {

/// Shows how far a level's goal has got. This one, for a level without a goal, shows nothing.
class GoalIndicator : public Group {
public:
    explicit GoalIndicator(Runtime& runtime) : Group(runtime) {
        followScreen([this](const Rect& screen) { position = {sideColumnX(screen), 141}; });
    }

    /// `caughtAt` is the square of a star that has just been caught.
    virtual void updateIndicators(const Grid& /*grid*/, const Scoreboard& /*scoreboard*/,
                                  std::optional<CellRef> /*caughtAt*/) {}
};

} // namespace vorbela::board

/*
 * Keeps a star and its dust emitter for each place, so that an update can light the star and send
 * both on their way together.
 */
#pragma once

#include "game/board/goals/GoalIndicator.h"
#include "game/board/view/BoardArt.h"

namespace vorbela {

class ParticleEmitter;

namespace board {

/// Three places, to which the caught stars fly.
class StarsIndicator : public GoalIndicator {
public:
    StarsIndicator(Runtime& runtime, const BoardKit& kit, const BoardArt& art);

    void updateIndicators(const Grid& grid, const Scoreboard& scoreboard,
                          std::optional<CellRef> caughtAt) override;

private:
    struct Slot {
        Node* star;
        ParticleEmitter* dust;
    };

    void flyIn(const Slot& slot, CellRef from);

    ParticleSystem& particles_;
    // A reference to what the art returned, which therefore has to outlive this indicator.
    const Look& look_;
    std::vector<Slot> slots_;
};

} // namespace board
} // namespace vorbela

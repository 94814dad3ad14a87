#pragma once

#include "game/board/BoardServices.h"
#include "game/board/model/PowerupDefinitions.h"
#include "game/board/shelf/Glow.h"

namespace vorbela {

/// One offer of the level-start overlay, with its price. It glows while it is chosen.
class PowerupButton : public Group {
public:
    /// `row` is the offer's, from 1.
    PowerupButton(Runtime& runtime, const board::BoardKit& kit, int row);

    int row() const { return row_; }
    const board::PowerupOffer& offer() const { return board::offerInRow(row_); }
    bool isChosen() const { return chosenFrame_.visible; }
    void toggle();

private:
    int row_;
    Node& chosenFrame_;
    board::Glow& glow_;
};

} // namespace vorbela

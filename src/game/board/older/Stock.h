#pragma once

#include "game/board/model/PowerupDefinitions.h"

namespace vorbela::board {

inline constexpr int STOCKED_QUANTITY = 7;

/// Stocks every shelf power-up, through a function that takes its code as text and the quantity.
template <class SetPowerup>
void stockPowerups(SetPowerup setPowerup) {
    for (Code code = POWERUPS_SINGLEMOUTH; code <= POWERUPS_SHUFFLEBOARD; ++code) {
        setPowerup(std::to_string(code), STOCKED_QUANTITY);
    }
}

} // namespace vorbela::board

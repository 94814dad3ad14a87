#pragma once

#include "game/board/model/PowerupDefinitions.h"
#include "platform/display/Node.h"

namespace vorbela::board {

/// Holds the power-ups that were bought for a level, beside the board.
class Shelf : public Group {
public:
    using Group::Group;

    /// Hears the code of a power-up that is chosen, and nothing when the choice is dropped.
    std::function<void(std::optional<Code>)> onSelect;

    /// A code that is not on the shelf changes nothing, here and below.
    virtual void usePwp(Code code) = 0;
    /// One of these has been collected on the board.
    virtual void onCaptured(Code /*code*/) {}
    /// On the screen.
    virtual std::optional<Vec2> positionOf(Code code) const = 0;
};

} // namespace vorbela::board

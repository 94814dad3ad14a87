#pragma once

#include "game/board/shelf/PowerupItem.h"
#include "game/board/shelf/Shelf.h"

namespace vorbela::board {

/// The shelf whose items count their uses. At most one of them is lit.
class PowerupShelf : public Shelf {
public:
    /// `offers` are rows of the offers on sale. With more than four the shelf is empty.
    PowerupShelf(Runtime& runtime, const BoardKit& kit, std::span<const int> offers);

    void usePwp(Code code) override;
    std::optional<Vec2> positionOf(Code code) const override;

private:
    void tap(PowerupItem& tapped);
    PowerupItem* itemOf(Code code) const;

    std::vector<NodeRef<PowerupItem>> items_;
};

} // namespace vorbela::board

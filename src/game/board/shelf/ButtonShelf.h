#pragma once

#include "game/board/BoardServices.h"
#include "game/board/shelf/Shelf.h"

#include <map>

namespace vorbela::board {

/// The older variant's shelf: plain buttons, each of which goes when its power-up is used or collected.
class ButtonShelf : public Shelf {
public:
    /// `offers` are rows of the offers on sale.
    ButtonShelf(Runtime& runtime, SpritesManager& sprites, std::span<const int> offers);

    void usePwp(Code code) override;
    void onCaptured(Code code) override { usePwp(code); }
    std::optional<Vec2> positionOf(Code code) const override;

private:
    Node* buttonOf(Code code) const;

    std::map<Code, NodeRef<>> buttons_;
};

} // namespace vorbela::board

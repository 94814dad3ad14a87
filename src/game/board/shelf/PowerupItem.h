#pragma once

#include "game/board/BoardServices.h"
#include "game/board/model/PowerupDefinitions.h"
#include "game/board/shelf/Glow.h"

namespace vorbela::board {

/// One pack on the shelf. It glows while it is chosen, and shrinks away with its last use.
class PowerupItem : public Group {
public:
    PowerupItem(Runtime& runtime, const BoardKit& kit, const PowerupOffer& offer);

    Code code() const { return code_; }
    int quantity() const { return quantity_; }
    bool isEnabled() const { return enabled_; }

    void setEnabled(bool enabled);
    void decreaseQuantity();

private:
    void hide();

    Code code_;
    int quantity_;
    bool enabled_ = false;
    Glow& glow_;
    FXText& label_;
};

} // namespace vorbela::board

/*
 * Draws one power-up offer with its picture, quantity and price, and switches it between chosen
 * and not chosen. The state shows in a second frame and a glow, which toggle changes together.
 */
#include "screens/board/PowerupButton.h"

namespace vorbela {
namespace {

constexpr Vec2 PICTURE_CENTER{0, -11};
constexpr float PRICE_Y = 26.5F;
constexpr float FLARE_SIZE = 40;

/// Returns the frame that shows while the offer is chosen.
Node& addFrames(Node& button, SpritesManager& sprites) {
    // The chosen frame is added second so that it covers the plain one, which stays visible
    // beneath it.
    sprites.newImageRect(button, "game", "pwp_off");
    Node& chosen = sprites.newImageRect(button, "game", "pwp_on");
    chosen.visible = false;
    return chosen;
}

} // namespace

PowerupButton::PowerupButton(Runtime& runtime, const board::BoardKit& kit, int row)
    : Group(runtime),
      row_(row),
      chosenFrame_(addFrames(*this, kit.sprites)),
      glow_(addAt<board::Glow>(PICTURE_CENTER, kit.particles, FLARE_SIZE)) {
    kit.sprites.newImageRect(*this, "game", offer().image, {PICTURE_CENTER, Vec2{58, 58}});
    // A single item gets no label; three would read "x3".
    if (offer().quantity > 1) {
        kit.text
            .CreateText(*this,
                        {.fontName = "small", .text = fmt::format("x{}", offer().quantity), .x = 20, .y = 9})
            .setScale(0.65F);
    }
    // The price is aligned to its right end, so longer numbers grow away from the coin.
    kit.sprites.newImageRect(*this, "gui1", "coin", {{19, PRICE_Y}, Vec2{22, 22}});
    kit.text
        .CreateText(*this, {.fontName = "ag",
                            .text = std::to_string(offer().price),
                            .x = 8,
                            .y = PRICE_Y,
                            .originX = Align::Right})
        .setScale(0.5F);
}

void PowerupButton::toggle() {
    // The frame changes first, because the glow then follows the new state.
    chosenFrame_.visible = !isChosen();
    glow_.setLit(isChosen());
}

} // namespace vorbela

/*
 * Builds a button for each offer and files it under the offer's code. A release hands that code to
 * onSelect, while usePwp and positionOf find the button again through buttonOf. A used button is
 * only hidden and stays in the map, so its position can still be asked for afterwards.
 */
#include "game/board/shelf/ButtonShelf.h"

namespace vorbela::board {
namespace {

constexpr std::array<Vec2, 2> SMALL_PLACES{{{40, 200}, {100, 200}}};
/// All further buttons lie here, each over the one before.
constexpr Vec2 LARGE_PLACE{72, 260};

} // namespace

ButtonShelf::ButtonShelf(Runtime& runtime, SpritesManager& sprites, std::span<const int> offers)
    : Shelf(runtime) {
    followScreen([this](const Rect& screen) { position.x = screen.x / 4; });
    for (std::size_t place = 0; place < offers.size(); ++place) {
        const PowerupOffer& offer = offerInRow(offers[place]);
        const bool isSmall = place < SMALL_PLACES.size();
        // The callback holds its own copy of the code, because `offer` is gone by the time the
        // button is released.
        Button& button =
            sprites.newButton(*this, {.sheet = "game",
                                      .frame = std::string(offer.image),
                                      .overFrame = std::string(offer.image),
                                      .at = isSmall ? SMALL_PLACES[place] : LARGE_PLACE,
                                      .onRelease = [this, code = offer.code] { onSelect(code); }});
        button.setScale(isSmall ? 0.6F : 1);
        // An entry that is already there is kept, so of two offers with one code the first button
        // is the one found.
        buttons_.emplace(offer.code, button);
    }
}

void ButtonShelf::usePwp(Code code) {
    if (Node* button = buttonOf(code)) {
        button->visible = false;
    }
}

std::optional<Vec2> ButtonShelf::positionOf(Code code) const {
    const Node* button = buttonOf(code);
    return button ? std::optional(button->localToScreen({})) : std::nullopt;
}

Node* ButtonShelf::buttonOf(Code code) const {
    const auto found = buttons_.find(code);
    return found != buttons_.end() ? found->second.get() : nullptr;
}

} // namespace vorbela::board

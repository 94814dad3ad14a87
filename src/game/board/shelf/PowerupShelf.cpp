/*
 * Lays out up to four packs and lets taps choose between them. A tap switches the glows first and
 * then reports the result through onSelect; usePwp later puts the glow out and takes one use off
 * the pack. Lookups by code go through itemOf, which passes over spent packs.
 */
#include "game/board/shelf/PowerupShelf.h"

#include "game/board/view/BoardGeometry.h"

namespace vorbela::board {
namespace {

struct Slot {
    Vec2 position;
    float scale;
};

/// The slots of a shelf of one item, of two, of three and of four.
constexpr std::array<std::array<Slot, 4>, 4> LAYOUTS{{
    {{{{0, 44}, 1}}},
    {{{{-25, 15}, 0.9F}, {{25, 70}, 0.9F}}},
    {{{{-32, 0}, 0.6F}, {{32, 0}, 0.6F}, {{0, 60}, 1}}},
    {{{{0, 0}, 0.6F}, {{-32, 40}, 0.6F}, {{32, 40}, 0.6F}, {{0, 80}, 0.6F}}},
}};

} // namespace

PowerupShelf::PowerupShelf(Runtime& runtime, const BoardKit& kit, std::span<const int> offers)
    : Shelf(runtime) {
    followScreen([this](const Rect& screen) { position = {sideColumnX(screen), 207}; });
    if (offers.size() > LAYOUTS.size()) {
        return;
    }
    for (const int row : offers) {
        // The number of offers picks the layout and the number of items built so far picks the
        // slot. The last of three offers reads LAYOUTS[2][2], the full-size place at {0, 60}. With
        // no offers the loop never gets here, so the subtraction cannot wrap.
        const Slot& slot = LAYOUTS[offers.size() - 1][items_.size()];
        auto& item = addAt<PowerupItem>(slot.position, kit, offerInRow(row));
        item.setScale(slot.scale);
        // Where items overlap, the earlier offer lies on top.
        item.toBack();
        item.onTap = [this, &item] { tap(item); };
        items_.emplace_back(item);
    }
}

void PowerupShelf::usePwp(Code code) {
    if (PowerupItem* item = itemOf(code)) {
        item->setEnabled(false);
        item->decreaseQuantity();
    }
}

std::optional<Vec2> PowerupShelf::positionOf(Code code) const {
    const PowerupItem* item = itemOf(code);
    return item ? std::optional(item->localToScreen({})) : std::nullopt;
}

void PowerupShelf::tap(PowerupItem& tapped) {
    // A spent item can still be touched while it shrinks.
    if (tapped.quantity() == 0) {
        return;
    }
    for (const auto& item : items_) {
        // The tapped item is toggled and the others go dark, so a second tap on a lit item drops
        // the choice. The call below relies on reading the new state.
        item->setEnabled(item.get() == &tapped && !tapped.isEnabled());
    }
    onSelect(tapped.isEnabled() ? std::optional(tapped.code()) : std::nullopt);
}

PowerupItem* PowerupShelf::itemOf(Code code) const {
    for (const auto& item : items_) {
        // Of two packs with the same code the first is used up before the second is found.
        if (item && item->code() == code && item->quantity() > 0) {
            return item.get();
        }
    }
    return nullptr;
}

} // namespace vorbela::board

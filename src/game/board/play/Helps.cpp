/*
 * Picks the help that is due, records it in the player's store and shows it in a bubble that holds
 * the clock until `dismiss`. The level's helps come in list order through `nextLevelHelp`, while a
 * captured power-up waits in `capturedPowerup_` for the end of a move. Both pass through `claim`,
 * which records a code in the same step as it tests it, so ask only when the help is to have its
 * turn.
 */
#include "game/board/play/Helps.h"

#include "game/board/view/BoardGeometry.h"
#include "game/board/view/HelpPopup.h"
#include "managers/LanguageManager.h"
#include "managers/player/PersistentDataManager.h"

namespace vorbela::board {
namespace {

constexpr Vec2 BUBBLE_SIZE{380, 120};
constexpr Vec2 POWERUP_BUBBLE_CENTER{160, 230};
constexpr Vec2 ARROW_FROM_ITEM{0, -30};

} // namespace

const HelpRecord* Helps::nextLevelHelp() {
    if (!setting_.rules.showsHelp || helpIndex_ >= levelHelps_.size()) {
        return nullptr;
    }
    // The index moves on even when the help was seen before. If the first of two is known, this
    // call returns null and the second waits for the next call.
    const HelpRecord& help = levelHelps_[helpIndex_++];
    return claim(help.code) ? &help : nullptr;
}

void Helps::showHelp(const HelpRecord& help) {
    // `dismiss` also releases the help hold, so it must come before the hold is set for the new
    // bubble.
    dismiss();
    setting_.timer.setHeld(LevelTimer::Hold::Help, true);
    popup_ = setting_.helpLayer.add<HelpPopup>(setting_.services.kit, help, BUBBLE_SIZE, BOARD_ORIGIN);
    popup_->onTap = [this] {
        dismiss();
        onTappedAway();
    };
    if (help.gfx.hint) {
        setting_.hint.show(*help.gfx.hint);
    }
}

void Helps::dismiss() {
    popup_.remove();
    setting_.timer.setHeld(LevelTimer::Hold::Help, false);
}

void Helps::offerPowerupHelp(const Shelf& shelf) {
    if (!capturedPowerup_ || popup_) {
        return;
    }
    const Code code = *std::exchange(capturedPowerup_, std::nullopt);
    if (claim(std::to_string(code)) && setting_.rules.showsHelp) {
        showHelp(powerupHelp(code, shelf.positionOf(code)));
    }
}

bool Helps::claim(const std::string& code) const {
    PersistentDataManager& store = setting_.services.store;
    if (store.hasHelpBeenShown(code)) {
        return false;
    }
    store.addHelpShown(code);
    return true;
}

HelpRecord Helps::powerupHelp(Code code, std::optional<Vec2> itemPosition) const {
    // A power-up with a place on the shelf gets an arrow to it; without one the bubble stands in
    // the middle of the screen. Screen positions lose `BOARD_ORIGIN` because the help layer uses
    // the board's coordinates.
    const Vec2 center = itemPosition ? POWERUP_BUBBLE_CENTER : SCREEN_CENTER - BOARD_ORIGIN;
    HelpRecord help{
        .msg = setting_.services.language.text(helpKey(code)), .msgx = center.x, .msgy = center.y};
    if (itemPosition) {
        const Vec2 point = *itemPosition + ARROW_FROM_ITEM - BOARD_ORIGIN;
        help.gfx.arrow = true;
        help.gfxx = point.x;
        help.gfxy = point.y;
    }
    return help;
}

} // namespace vorbela::board

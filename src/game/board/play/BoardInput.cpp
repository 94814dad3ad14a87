/*
 * Weighs each tap or swipe against two pieces of state, the first chosen cell and the power-up
 * that waits for a target, and passes a complete move on. The model resolves the move at once and
 * the action player then shows the result, which keeps further input out until it is done.
 * Power-ups aimed at a cell are taken off the shelf before their actions play, while shuffle and
 * free time are charged later, from a callback.
 */
#include "game/board/play/BoardInput.h"

#include "game/board/view/Lettering.h"
#include "managers/LanguageManager.h"

namespace vorbela::board {
namespace {

constexpr int FREE_SECONDS = 60;
constexpr auto FREE_TIME_BREAK = 550ms;

} // namespace

void BoardInput::onBoardTap(CellRef cell) {
    if (!round_.acceptsInput() || !grid().isOccupied(cell)) {
        return;
    }
    // No power-up counts as `EMPTY`, so `activePowerup_` holds a value whenever the default branch
    // reads it.
    switch (activePowerup_.value_or(EMPTY)) {
    case EMPTY: return tapWithoutPowerup(cell);
    case POWERUPS_FREESWAP: return tapWithFreeSwap(cell);
    case POWERUPS_MAGICWAND: return tapWithMagicWand(cell);
    default: return tapWithWeapon(*activePowerup_, cell);
    }
}

void BoardInput::onBoardSwipe(CellRef start, CellRef step) {
    if (!round_.acceptsInput()) {
        return;
    }
    const CellRef target = start + step;
    if (grid().isCovered(start) || grid().isCovered(target)) {
        dropSelection();
    } else if (grid().isOccupied(start) && !grid().contains(target)) {
        // A swipe off the edge of the grid has no partner to swap with, so it only chooses the
        // piece it began on.
        select(start);
        dropPowerup();
    } else if (grid().isOccupied(start) && grid().isOccupied(target)) {
        swap({start, target});
    }
}

void BoardInput::onPowerupTap(std::optional<Code> code) {
    // Dropping a choice is allowed while a move plays, but choosing a power-up is not. During a
    // pause both are ignored.
    if (round_.isPaused || (code && !round_.inputEnabled())) {
        return;
    }
    // A second tap on the active power-up puts it back without using it.
    if (!code || code == activePowerup_) {
        dropPowerup();
    } else if (code == POWERUPS_SHUFFLEBOARD) {
        forgetPowerup();
        dropSelection();
        // The code is named here because `activePowerup_` has been cleared. The use is charged
        // once the new pieces are dealt, before the matches they make are played.
        player_.shuffleBoard([this] { round_.shelf.usePwp(POWERUPS_SHUFFLEBOARD); });
    } else if (code == POWERUPS_FREETIME) {
        forgetPowerup();
        giveFreeTime();
    } else {
        activePowerup_ = code;
        round_.play(Cue::PwpSelect);
        dropSelection();
    }
}

void BoardInput::tapWithoutPowerup(CellRef cell) {
    if (grid().isCovered(cell)) {
        refuse();
        dropSelection();
    } else if (!firstCell_ && isBomb(grid().getSymbol(cell))) {
        // A bomb goes off at a tap only when nothing is chosen; with a chosen neighbour the same
        // tap is a swap.
        player_.playActions(round_.model.firePowerup(grid().getSymbol(cell), cell));
    } else if (!firstCell_ || distance(*firstCell_, cell) > 1) {
        select(cell);
    } else {
        swap({*firstCell_, cell});
    }
}

void BoardInput::tapWithFreeSwap(CellRef cell) {
    if (grid().isCovered(cell)) {
        refuse();
    } else if (!firstCell_ || distance(*firstCell_, cell) > 1) {
        // A tap more than one step away starts a new selection. A second tap on the chosen cell,
        // at distance 0, does nothing, so no free swap is spent on it.
        select(cell);
    } else if (cell != *firstCell_) {
        swap({*firstCell_, cell});
    }
}

void BoardInput::tapWithMagicWand(CellRef cell) {
    const Code code = grid().getSymbol(cell);
    // The wand's first cell may be anything but a star, even a covered piece; the second must be a
    // piece. The two need not be neighbours.
    if (firstCell_ ? !isPiece(code) : code == POWERUPS_STAR) {
        refuse();
    } else if (!firstCell_) {
        select(cell);
    } else if (cell != *firstCell_) {
        // Emptying `firstCell_` first keeps `spendPowerup` from treating a covered first piece as
        // a selection to be dropped.
        const CellPair pair{*std::exchange(firstCell_, std::nullopt), cell};
        spendPowerup();
        player_.applyMagicWand(pair);
    }
}

void BoardInput::tapWithWeapon(Code weapon, CellRef cell) {
    if ((weapon == POWERUPS_SINGLEMOUTH && !grid().isEdible(cell)) ||
        (weapon == POWERUPS_SINGLEBOMB && grid().holdsFreeStar(cell))) {
        // Refusing returns before `spendPowerup`, so the weapon keeps its use and stays active for
        // another target.
        refuse();
        return;
    }
    if (weapon == POWERUPS_DESTROYCOLOR) {
        round_.play(Cue::DestroyColor);
    }
    spendPowerup();
    player_.playActions(round_.model.firePowerup(weapon, cell));
}

void BoardInput::select(CellRef cell) {
    firstCell_ = cell;
    round_.play(Cue::Select);
    round_.view.showSelection(cell);
}

void BoardInput::dropSelection() {
    firstCell_.reset();
    round_.view.clearSelection();
}

void BoardInput::swap(CellPair pair) {
    // This has to be read first, because `spendPowerup` clears `activePowerup_`.
    const bool isFree = activePowerup_ == POWERUPS_FREESWAP;
    firstCell_.reset();
    if (isFree) {
        round_.play(Cue::FreeSwap);
        spendPowerup();
    }
    // After a free swap there is nothing left to drop. Any other power-up still waiting when a
    // swipe makes a swap is put back unused.
    dropPowerup();
    player_.playActions(round_.model.resolveSwap(pair, isFree));
}

void BoardInput::spendPowerup() {
    round_.shelf.usePwp(*activePowerup_);
    dropPowerup();
}

void BoardInput::dropPowerup() {
    if (activePowerup_) {
        round_.play(Cue::PwpUnselect);
    }
    forgetPowerup();
}

void BoardInput::forgetPowerup() {
    activePowerup_.reset();
    // Only the wand may choose a covered piece, which must not be left for a swap.
    if (firstCell_ && grid().isCovered(*firstCell_)) {
        dropSelection();
    }
}

void BoardInput::giveFreeTime() {
    const Venue& venue = round_.venue;
    const auto ownText = venue.variant.look.freeTimeBanner;
    const std::string banner = ownText ? std::string(*ownText) : venue.services.language.text("EXTRA_TIME");
    round_.busy = true;
    // The clock is stopped before time is given back, since `giveBack` restarts a running one, and
    // it should stand still during the 550 ms break.
    round_.timer.stop();
    round_.timer.giveBack(FREE_SECONDS);
    onFreeTime();
    round_.play(Cue::FreeTime);
    showFreeTimeBanner(venue.services.kit.text, round_.helpLayer, banner);
    round_.root.after(FREE_TIME_BREAK, [this] {
        round_.timer.start();
        round_.busy = false;
        round_.shelf.usePwp(POWERUPS_FREETIME);
    });
}

} // namespace vorbela::board

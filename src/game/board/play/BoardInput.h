#pragma once

#include "game/board/play/ActionPlayer.h"

namespace vorbela::board {

/// Turns taps and swipes on the board and the shelf into moves. It holds the selection and the power-up that
/// waits for its target.
class BoardInput {
public:
    BoardInput(Round& round, ActionPlayer& player) : round_(round), player_(player) {}

    /// Called when a minute has been given back, so that a level whose time was up goes on.
    std::function<void()> onFreeTime;

    void onBoardTap(CellRef cell);
    void onBoardSwipe(CellRef start, CellRef step);
    /// The code of a shelf power-up that was chosen, or nothing when the choice was dropped.
    void onPowerupTap(std::optional<Code> code);

private:
    const Grid& grid() const { return round_.model.grid(); }

    void tapWithoutPowerup(CellRef cell);
    void tapWithFreeSwap(CellRef cell);
    void tapWithMagicWand(CellRef cell);
    void tapWithWeapon(Code weapon, CellRef cell);

    void select(CellRef cell);
    void dropSelection();
    void refuse() const { round_.play(Cue::Warning); }
    void swap(CellPair pair);
    /// Takes one use of the active power-up off the shelf.
    void spendPowerup();
    void dropPowerup();
    /// The same without a sound, for a power-up that gives way to one that acts at once.
    void forgetPowerup();
    void giveFreeTime();

    Round& round_;
    ActionPlayer& player_;
    std::optional<CellRef> firstCell_;
    std::optional<Code> activePowerup_;
};

} // namespace vorbela::board

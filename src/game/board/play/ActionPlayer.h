#pragma once

#include "game/board/play/Round.h"

namespace vorbela::board {

class Elimination;

/// Plays a move's actions one after another, until the display has caught up with the model. The player
/// cannot act meanwhile.
class ActionPlayer {
public:
    explicit ActionPlayer(Round& round) : round_(round) {}

    std::function<void()> onGoalMet;
    /// Called when the host's combo bar has just filled.
    std::function<void()> onComboFull;

    /// Adds the level's next help, if one is due.
    void playActions(ActionList actions = {});
    /// Deals the pieces again, and plays what comes of it. `onDealt` comes between the two.
    void shuffleBoard(std::function<void()> onDealt = {});
    void applyMagicWand(CellPair pair);
    /// Shows the points and the combo meter on the host's overlay.
    void updateScore();

private:
    void playNextAction();
    void playNextAfter(Duration wait);
    void endMove();

    void play(const CellObjsSelected& action);
    void play(const ResetCellObjsSelection& action);
    void play(const SwapNoMatches& action);
    void play(const SwapCellObjs& action);
    void play(const EliminateMatches& action);
    void play(const BoardCollapse& action);
    void play(const BoardStuck& action);
    void play(const ShowHint& action);
    void play(const ShowHelp& action);
    void play(const LevelCompleted& action);

    void onMatchGroupEliminated(const Elimination& group, int score);
    void collect(const Fx& fx, CellRef cell);

    Round& round_;
    ActionList queue_;
};

} // namespace vorbela::board

/*
 * Plays a queue of actions one at a time as animation, sound and score, while the model already
 * holds the outcome. A `play` overload shows its action and goes on to `playNextAction`, directly
 * or through a timer on the round's root; only `LevelCompleted` leaves that chain, by handing over
 * to `onGoalMet`. When the queue is empty, `endMove` reopens the input and tests the goal. A new
 * overload must keep the chain going, or `busy` stays set and the board takes no more input.
 */
#include "game/board/play/ActionPlayer.h"

#include "game/board/view/Elimination.h"
#include "game/board/view/Lettering.h"
#include "managers/LanguageManager.h"

namespace vorbela::board {
namespace {

constexpr auto GROUP_DELAY = 100ms;
constexpr auto PAUSE_POLL = 100ms;

} // namespace

void ActionPlayer::playActions(ActionList actions) {
    round_.helps.dismiss();
    // The help goes to the right end of the list, so its bubble comes up after the move's own
    // animations. Each call uses up at most one of the level's helps.
    if (const HelpRecord* help = round_.helps.nextLevelHelp()) {
        actions.pushRight(ShowHelp{help});
    }
    queue_ = std::move(actions);
    round_.busy = true;
    // This goal is read from the grid, which the model has already changed, so the indicator need
    // not wait for the animations. Symbols and stars are updated later, as they are removed or
    // caught.
    if (round_.level.goalMode == GoalMode::GoalBoard) {
        round_.updateIndicators();
    }
    playNextAction();
}

void ActionPlayer::shuffleBoard(std::function<void()> onDealt) {
    round_.busy = true;
    round_.view.hint().hide();
    round_.play(Cue::ShuffleBoard);
    // `showNewKinds` returns how long the display needs. The model settles only after that, so
    // matches made by the deal play on pieces that are already in view.
    round_.root.after(round_.view.showNewKinds(round_.model.shuffleBoard()),
                      [this, onDealt = std::move(onDealt)] {
                          if (onDealt) {
                              onDealt();
                          }
                          playActions(round_.model.settle());
                      });
}

void ActionPlayer::applyMagicWand(CellPair pair) {
    round_.busy = true;
    round_.play(Cue::MagicWand);
    round_.root.after(round_.view.showNewKinds(round_.model.applyMagicWand(pair)),
                      [this, pair] { playActions(round_.model.settle(pair)); });
}

void ActionPlayer::updateScore() {
    const GameOverlay& overlay = round_.venue.overlay;
    overlay.score.setText(std::to_string(round_.scoreboard.points()));
    if (Bar* bar = overlay.leftBar) {
        // Comparing the bar before and after makes this fire on the crossing only: 90 to 100 calls
        // `onComboFull`, 100 to 100 does not.
        const bool hadRoom = bar->value() < 100;
        bar->setValue(round_.scoreboard.comboPercent(), false);
        if (hadRoom && bar->value() >= 100) {
            onComboFull();
        }
    }
}

void ActionPlayer::playNextAction() {
    // A pause leaves the queue untouched and looks again every 100 ms. An animation that has begun
    // is not stopped here, but the next action waits.
    if (round_.isPaused) {
        playNextAfter(PAUSE_POLL);
    } else if (const auto action = queue_.popLeft()) {
        std::visit([this](const auto& step) { play(step); }, *action);
    } else {
        endMove();
    }
}

void ActionPlayer::playNextAfter(Duration wait) {
    // Without a wait the next action runs within this call, so several short actions can finish
    // before `playActions` returns.
    if (wait > 0ms) {
        round_.root.after(wait, [this] { playNextAction(); });
    } else {
        playNextAction();
    }
}

void ActionPlayer::endMove() {
    // `busy` falls before the goal is tested, and the test comes after the last action, so
    // everything removed in a chain of collapses has been counted.
    round_.busy = false;
    round_.scoreboard.endChain();
    if (round_.scoreboard.isGoalMet(round_.model.grid())) {
        onGoalMet();
    } else if (!round_.over) {
        round_.helps.offerPowerupHelp(round_.shelf);
    }
}

void ActionPlayer::play(const CellObjsSelected& action) {
    round_.view.showSelection(action.cells.first);
    playNextAction();
}

void ActionPlayer::play(const ResetCellObjsSelection& /*action*/) {
    round_.view.clearSelection();
    playNextAction();
}

void ActionPlayer::play(const SwapNoMatches& action) {
    round_.play(Cue::NoSwap);
    playNextAfter(round_.view.showSwapNoMatchesAnimation(action.cells));
}

void ActionPlayer::play(const SwapCellObjs& action) {
    round_.view.hint().hide();
    round_.play(Cue::Swap);
    playNextAfter(round_.view.showSwapCellObjsAnimation(action.cells));
}

void ActionPlayer::play(const EliminateMatches& action) {
    round_.view.hint().hide();
    const Elimination::Setting setting{round_.effectsLayer, round_.venue.services.kit, round_.venue.art};
    Duration longest{};
    for (Duration delay{}; const MatchGroup& match : action.groups) {
        const Elimination group(round_.view, match);
        // An empty group still extends the chain and still moves the delay on by 100 ms, though it
        // shows nothing. Three groups therefore start at 0, 100 and 200 ms.
        const int score = round_.scoreboard.extendChain(group.size());
        if (group.size() > 0) {
            const Duration end = group.play(setting, score, round_.scoreboard.chainLength(), delay);
            // The group and its score are copied into the callback, since the loop's variables are
            // gone when it runs. The points are credited when the group's animation ends, not when
            // the match is found.
            round_.root.after(end, [this, group, score] { onMatchGroupEliminated(group, score); });
            // The last group need not end last: if the first ends at 500 ms and the second at 400
            // ms, the queue waits 500 ms.
            longest = std::max(longest, end);
        }
        delay += GROUP_DELAY;
    }
    // Timers that fall due together fire in the order in which they were set, so this follows the last group.
    playNextAfter(longest);
}

void ActionPlayer::play(const BoardCollapse& action) {
    playNextAfter(round_.view.showBoardCollapseAnimation(action));
}

void ActionPlayer::play(const BoardStuck& /*action*/) {
    // The move ends first, since it may have won the level.
    playNextAction();
    // `endMove` may just have cleared `busy`; `shuffleBoard` sets it again before the player can
    // touch the board.
    if (!round_.over) {
        const BoardServices& services = round_.venue.services;
        showNoMovesBanner(services.kit.text, round_.helpLayer, services.language.text("NO_MOVES"));
        shuffleBoard();
    }
}

void ActionPlayer::play(const ShowHint& action) {
    round_.view.hint().showLater(action.cells);
    playNextAction();
}

void ActionPlayer::play(const ShowHelp& action) {
    round_.helps.showHelp(*action.help);
    playNextAction();
}

void ActionPlayer::play(const LevelCompleted& /*action*/) {
    // The rest of the queue is not played and `busy` stays set, so the board remains closed while
    // the level ends.
    onGoalMet();
}

void ActionPlayer::onMatchGroupEliminated(const Elimination& group, int score) {
    // `credit` must come before `updateScore`, which displays the scoreboard's new total.
    const int extraPieces = round_.scoreboard.credit(score, group.size());
    round_.increaseTime(extraPieces);
    updateScore();
    if (group.fx() && group.fx()->quantity > 0) {
        collect(*group.fx(), group.targets().front().hit.cell);
    }
    for (const auto& [object, hit] : group.targets()) {
        // A target with `modifyTo` is neither counted nor recycled. For the others the symbol is
        // read before `recycle` gets the object.
        if (!hit.modifyTo) {
            round_.scoreboard.countRemoved(object->content().sym);
            round_.view.recycle(*object);
        }
    }
    if (round_.level.goalMode == GoalMode::GoalSymbols) {
        round_.updateIndicators();
    }
}

void ActionPlayer::collect(const Fx& fx, CellRef cell) {
    // Stars go to the scoreboard and the indicator, anything else to the shelf. The help for a
    // power-up is only noted here and is offered in `endMove`, when no animation competes with it.
    if (fx.type == POWERUPS_STAR) {
        round_.play(Cue::StarCaptured);
        round_.scoreboard.catchStars(fx.quantity);
        round_.updateIndicators(cell);
    } else {
        round_.play(Cue::PowerupCaptured);
        round_.helps.notePowerupCaptured(fx.type);
        round_.shelf.onCaptured(fx.type);
    }
}

} // namespace vorbela::board

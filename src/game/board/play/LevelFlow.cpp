/*
 * Leads a round from its opening to its end by wiring the callbacks of the timer, shelf, helps,
 * input and player together. A met goal clears the board and leads to `dispatchLevelUp`; time
 * running out or a full zen combo first waits in `whenCalm` for the current move. `over` closes
 * the input and keeps a second ending from starting, while `reported_` keeps a second result from
 * reaching the host. The waits are timers on the round's root, so they end with the board.
 */
#include "game/board/play/LevelFlow.h"

#include "game/board/GameEvents.h"
#include "game/board/view/BoardGeometry.h"
#include "game/board/view/Lettering.h"
#include "managers/LanguageManager.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/SwipeManager.h"

namespace vorbela::board {
namespace {

constexpr auto EXIT_TIME = 800ms;
constexpr auto END_POLL = 500ms;

// The wait grows with the number of cells: a board of size 8 gets 64 * 30 + 300 = 2220 ms.
Duration openingTime(int boardSize) {
    return boardSize * boardSize * 30ms + 300ms;
}

CellRef stepOf(SwipeEvent::Type type) {
    switch (type) {
    case SwipeEvent::Type::Left: return LEFT;
    case SwipeEvent::Type::Right: return RIGHT;
    case SwipeEvent::Type::Up: return UP;
    case SwipeEvent::Type::Down: break;
    }
    return DOWN;
}

} // namespace

LevelFlow::LevelFlow(const Venue& venue, Node& scene, Level level, Carryover carryover,
                     std::function<void(Carryover)> onNextStage)
    : round_(venue, scene, std::move(level), carryover), onNextStage_(std::move(onNextStage)) {
    // The callbacks must be in place before `updateScore`, which may call `onComboFull`; calling
    // an empty `std::function` throws.
    connect();
    listenToTouches();
    round_.updateIndicators();
    player_.updateScore();
    round_.play(Cue::GoLevel, 300ms);
    round_.play(Cue::StartLevel, 400ms);
    if (round_.level.zenStage == 1) {
        showStartBanner(venue.services.kit.text, round_.helpLayer,
                        venue.services.language.text("GAME_START"));
    }
    // `busy` starts out true, so the board takes no input until the first queue, started by
    // `beginPlay`, has ended.
    round_.root.after(openingTime(round_.level.record.boardSize), [this] { beginPlay(); });
}

void LevelFlow::setPause(bool pause, bool notify) {
    // Only a request to pause can be turned down; a request to resume always goes through.
    if (pause && (round_.isPaused || round_.venue.superLayer.popup || reported_)) {
        return;
    }
    // A silent pause sets the host hold alone. A pause with notice sets the pause hold instead,
    // and ending it releases both. The test needs the old `isPaused`, so it comes before the
    // assignment below.
    if (!notify || round_.isPaused) {
        round_.timer.setHeld(LevelTimer::Hold::Host, pause);
    }
    round_.isPaused = pause && notify;
    round_.timer.setHeld(LevelTimer::Hold::Pause, round_.isPaused);
    if (round_.isPaused) {
        round_.view.hint().hide();
        round_.root.runtime().events().raise(PauseEvent{});
    }
}

void LevelFlow::dispatchLevelUp() {
    round_.over = true;
    round_.timer.stop();
    round_.view.hint().callOff();
    nextStage_.cancel();
    // The result waits while the pause popup is up and is tried again every 500 ms. The steps
    // above may therefore run several times.
    if (round_.venue.superLayer.showsPausePopup()) {
        round_.root.after(END_POLL, [this] { dispatchLevelUp(); });
        return;
    }
    // Several calls may be waiting at once; the first to get here reports, and the others return.
    if (std::exchange(reported_, true)) {
        return;
    }
    const Rules& rules = round_.venue.variant.rules;
    LevelUpEvent event{round_.level.number, round_.scoreboard.computeScores(round_.timer.clock(), rules)};
    if (rules.reportsDetails) {
        event.duration = round_.timer.clock().elapsedSeconds;
        event.stars = round_.venue.overlay.timeBar.activeStars();
    }
    round_.root.runtime().events().raise(event);
}

void LevelFlow::connect() {
    round_.timer.onTimeUp = [this] { onTimeUp(); };
    round_.shelf.onSelect = [this](std::optional<Code> code) { input_.onPowerupTap(code); };
    round_.helps.onTappedAway = [this] {
        // An empty `playActions` brings up the level's next help. While a move plays it is left
        // out, because it would replace the queue.
        if (round_.inputEnabled()) {
            player_.playActions();
        }
    };
    // An ending that still waits in `whenCalm` finds the flag cleared and does nothing.
    input_.onFreeTime = [this] { timeRanOut_ = false; };
    player_.onGoalMet = [this] { completeLevel(); };
    player_.onComboFull = [this] {
        if (round_.level.gameMode == GameMode::Zen) {
            whenCalm(&LevelFlow::nextZenStage);
        }
    };
}

void LevelFlow::listenToTouches() {
    // The listener is set first, because the handler below captures `onTouch` as it stands then
    // and wraps it.
    SwipeManager::moveListener(round_.view, [this](const SwipeEvent& swipe) {
        input_.onBoardSwipe(cellAt(swipe.start), stepOf(swipe.type));
    });
    // The swipe detector takes every touch, so a tap is one that it has held to its end.
    round_.view.onTouch = [this, detectSwipe = round_.view.onTouch,
                           held = std::make_shared<bool>()](const Touch& touch) {
        // `held` keeps the detector's answer from one touch event to the next, so at the end of a
        // touch `wasHeld` tells whether it was still held just before. It is shared because copies
        // of a `std::function` must see the same value.
        const bool wasHeld = std::exchange(*held, detectSwipe(touch));
        if (wasHeld && touch.phase == Touch::Phase::Ended && touch.travel().length() <= TAP_SLOP) {
            input_.onBoardTap(cellAt(touch.start));
        }
        return *held;
    };
}

void LevelFlow::beginPlay() {
    // The host can end the level during the opening, and then the clock must not start.
    if (round_.over) {
        return;
    }
    if (round_.level.gameMode != GameMode::Zen) {
        round_.timer.start();
    }
    round_.venue.services.kit.particles.startAutoUpdate();
    ActionList actions;
    // A deal without moves goes through the same banner and reshuffle as a board that gets stuck
    // later. Otherwise the list is empty, and playing it opens the board.
    if (round_.model.isStuck()) {
        actions.pushRight(BoardStuck{});
    }
    player_.playActions(std::move(actions));
}

void LevelFlow::onTimeUp() {
    if (round_.level.gameMode != GameMode::Zen) {
        timeRanOut_ = true;
        whenCalm(&LevelFlow::endByTime);
    }
}

void LevelFlow::completeLevel() {
    // The goal can be reported by `LevelCompleted` and by `endMove`; only the first report counts.
    if (!round_.over) {
        takeBoardAway();
        round_.root.after(EXIT_TIME, [this] { dispatchLevelUp(); });
    }
}

void LevelFlow::nextZenStage() {
    takeBoardAway();
    // The timer is kept so that `dispatchLevelUp` can cancel it. Otherwise a level ended during
    // these 800 ms would still go on to another stage.
    nextStage_ = round_.root.after(EXIT_TIME, [this] {
        onNextStage_({round_.scoreboard.points(), round_.helps.helpIndex()});
    });
}

void LevelFlow::takeBoardAway() {
    round_.over = true;
    round_.timer.stop();
    round_.helps.dismiss();
    round_.view.showBoardExitAnimation();
    if (round_.level.gameMode != GameMode::Zen) {
        round_.play(Cue::LevelDone, 1s);
    }
}

void LevelFlow::endByTime() {
    if (!timeRanOut_) {
        return;
    }
    // In `Snack` mode running out of time ends the level as won; in other timed modes the game is
    // over.
    if (round_.level.gameMode == GameMode::Snack) {
        dispatchLevelUp();
    } else {
        dispatchGameOver();
    }
}

void LevelFlow::dispatchGameOver() {
    // With `reported_` set, a later `dispatchLevelUp` raises no event and `setPause` refuses to
    // pause.
    round_.over = reported_ = true;
    round_.view.hint().callOff();
    const GameOverEvent details{round_.level.number, round_.timer.clock().elapsedSeconds};
    round_.root.runtime().events().raise(round_.venue.variant.rules.reportsDetails ? details
                                                                                   : GameOverEvent{});
}

void LevelFlow::whenCalm(void (LevelFlow::*step)()) {
    if (round_.over) {
        return;
    }
    if (round_.busy || round_.venue.superLayer.showsPausePopup()) {
        // Each poll starts again from the top, so an ending that came in the meantime drops the
        // step.
        round_.root.after(END_POLL, [this, step] { whenCalm(step); });
    } else {
        (this->*step)();
    }
}

} // namespace vorbela::board

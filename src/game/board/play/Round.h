#pragma once

#include "game/board/Cue.h"
#include "game/board/goals/GoalIndicator.h"
#include "game/board/model/BoardModel.h"
#include "game/board/play/Helps.h"
#include "game/board/view/BoardView.h"

namespace vorbela::board {

/// What stays the same for all the boards of one visit to the host's scene.
struct Venue {
    BoardServices services;
    Variant variant;
    BoardArt art;
    GameOverlay overlay;
    SuperLayer& superLayer;
    /// The rows of the offers that were bought.
    std::vector<int> powerups;
};

/// What a zen stage takes over from the one before.
struct Carryover {
    int points = 0;
    std::size_t helpIndex = 0;
};

/// One board from its deal to its end: the model, the display and the state that the queue, the input and the
/// level flow share.
struct Round {
    /// Puts the board into `scene`, and the rest into the host's overlay.
    Round(const Venue& venue, Node& scene, Level loaded, Carryover carryover);
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    /// Takes the board and its help off the screen, which ends everything that the round has started.
    void removeBoard() const;
    /// Gives back what a group earns with this many pieces beyond three, where the rules allow it.
    void increaseTime(int extraPieces);

    bool inputEnabled() const { return !busy && !over; }
    bool acceptsInput() const { return inputEnabled() && !isPaused; }

    void play(Cue cue, Duration delay = {}) const { playCue(root, cue, delay); }
    void updateIndicators(std::optional<CellRef> caughtAt = {}) const {
        indicator.updateIndicators(model.grid(), scoreboard, caughtAt);
    }

    const Venue& venue;
    const Level level;
    BoardModel model;
    Scoreboard scoreboard;

    /// In screen coordinates. It owns the round's timers.
    Node& root;
    BoardView& view;
    Node& effectsLayer;
    Shelf& shelf;
    GoalIndicator& indicator;
    Node& helpLayer;

    LevelTimer timer;
    Helps helps;

    /// The display has not caught up with the model.
    bool busy = true;
    /// The outcome is settled, whether or not the host has heard of it.
    bool over = false;
    bool isPaused = false;

private:
    std::array<NodeRef<>, 2> layers_;
};

} // namespace vorbela::board

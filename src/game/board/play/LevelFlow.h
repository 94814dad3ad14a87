#pragma once

#include "game/board/play/BoardInput.h"

namespace vorbela::board {

/// Runs one round: its opening, its pauses and its end, of which the host hears exactly once.
class LevelFlow {
public:
    /// `onNextStage` is called when a zen stage has left the screen.
    LevelFlow(const Venue& venue, Node& scene, Level level, Carryover carryover,
              std::function<void(Carryover)> onNextStage);

    Round& round() { return round_; }

    /// Without `notify` only the clock stops, and the host is not told.
    void setPause(bool pause, bool notify);
    /// Ends the level as won, with the points that it has now.
    void dispatchLevelUp();

private:
    void connect();
    void listenToTouches();
    void beginPlay();
    void onTimeUp();
    void completeLevel();
    void nextZenStage();
    void takeBoardAway();
    void endByTime();
    void dispatchGameOver();
    /// Calls `step` now if no move is playing and no pause popup is up, or else as soon as that is seen to be
    /// so. It is dropped when the level ends first.
    void whenCalm(void (LevelFlow::*step)());

    Round round_;
    ActionPlayer player_{round_};
    BoardInput input_{round_, player_};
    std::function<void(Carryover)> onNextStage_;
    Timer nextStage_;
    bool timeRanOut_ = false;
    bool reported_ = false;
};

} // namespace vorbela::board

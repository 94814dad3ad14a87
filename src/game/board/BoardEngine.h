#pragma once

#include "game/board/GameEvents.h"
#include "game/board/levels/LevelTable.h"
#include "game/board/play/LevelFlow.h"

namespace vorbela::board {

/// What is to be played. The level's number is the session's `selectedLevel`.
struct BoardSetup {
    GameMode gameMode = GameMode::Classic;
    /// The rows of the offers that were bought, from 1.
    std::vector<int> powerups;
    Variant variant = CURRENT_VARIANT;
    LevelTable levels = LevelTable::standard();
};

/// The match-three game, as the scene that hosts it sees it. The host makes one for each visit, starts it,
/// and listens for `PauseEvent`, `GameOverEvent`, `LevelUpEvent` and `Cue`.
class BoardEngine {
public:
    /// The board is drawn into `scene`, which is in screen coordinates.
    BoardEngine(const BoardServices& services, Node& scene, const GameOverlay& overlay,
                SuperLayer& superLayer, BoardSetup setup);
    BoardEngine(const BoardEngine&) = delete;
    BoardEngine& operator=(const BoardEngine&) = delete;
    ~BoardEngine() { clear(); }

    /// Deals the level, in place of any that is being played. When it is refused, nothing changes.
    [[nodiscard]] std::optional<Failure> start();
    /// The next `start` of a zen game deals its first stage, with no points.
    void resetZenStage();

    /// A pause is ignored while the host shows a popup. Without `notify` only the clock stops.
    void setPause(bool pause, bool notify = true);
    bool isPaused() const { return flow_ && flow_->round().isPaused; }
    /// Gives back the time that a group earns with this many pieces beyond three.
    void increaseTime(int extraPieces);
    /// Asks the player whether to leave. A zen game then ends with its scores; any other goes to the map.
    void quitGame();

    /// Removes the board, and ends all that it has started. The shelf and the goal stay on show.
    void clearLevel();
    void clearPowerupsBar();
    /// Removes the board, the shelf and the goal.
    void clear();

    int levelCount() const { return levels_.count(); }
    /// Null until a level is started, and once it is cleared.
    const Round* round() const { return flow_ ? &flow_->round() : nullptr; }

private:
    Result<Level> loadLevel() const;
    void resetOverlay(const Level& level) const;
    void startNextStage(Carryover carryover);
    void leave();

    Node& scene_;
    Venue venue_;
    GameMode gameMode_;
    LevelTable levels_;
    int zenStage_ = 1;
    Carryover carryover_;
    std::shared_ptr<LevelFlow> flow_;
    NodeRef<Shelf> shelf_;
    NodeRef<> indicator_;
    Scope leaveAlert_;
};

} // namespace vorbela::board

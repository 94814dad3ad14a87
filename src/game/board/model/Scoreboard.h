#pragma once

#include "game/board/model/Grid.h"
#include "game/board/model/LevelClock.h"
#include "game/board/model/LevelRecord.h"
#include "game/board/model/Rules.h"

namespace vorbela::board {

/// The scores of a level that was won.
struct LevelScores {
    int points = 0;
    int timeBonus = 0;
    int comboBonus = 0;
    int starBonus = 0;
    int score = 0;

    bool operator==(const LevelScores&) const = default;
};

/// The points of one level and the progress towards its goal. It is told of each group as the player sees it
/// go.
class Scoreboard {
public:
    /// `level` must outlive it. A later zen stage begins with the points of the one before.
    explicit Scoreboard(const Level& level, int points = 0) : level_(level), points_(points) {}

    int points() const { return points_; }
    int comboMeter() const { return comboMeter_; }
    /// The multiplier of the latest group.
    int chainLength() const { return chainLength_; }
    int caughtStars() const { return caughtStars_; }
    int symbolCount(Code kind) const { return symbolCounts_[kind]; }
    /// From 0 to 100.
    float comboPercent() const;

    /// Lengthens the chain, and returns what a group of this size is worth at its end.
    int extendChain(int pieces);
    void endChain() { chainLength_ = 0; }
    /// Returns the pieces beyond three, which have gone into the combo meter.
    int credit(int score, int pieces);
    void countRemoved(Code code);
    void catchStars(int quantity) { caughtStars_ += quantity; }

    int countUnmetSymbolGoals() const;
    bool isGoalMet(const Grid& grid) const;
    LevelScores computeScores(const LevelClock& clock, const Rules& rules) const;

private:
    int timeBonus(const LevelClock& clock, const Rules& rules) const;
    int comboBonus() const;

    const Level& level_;
    int points_;
    int comboMeter_ = 0;
    int chainLength_ = 0;
    int caughtStars_ = 0;
    std::array<int, CELL_BASE> symbolCounts_{};
};

} // namespace vorbela::board

/*
 * Keeps the points, chain and combo meter of a level, and turns them into its final scores.
 * `extendChain` only prices a group and lengthens the chain; the points change when `credit` is
 * given a score.
 */
#include "game/board/model/Scoreboard.h"

#include <algorithm>

namespace vorbela::board {
namespace {

constexpr int POINTS_PER_PIECE = 5;
constexpr int COMBO_PER_EXTRA_PIECE = 10;
constexpr int FULL_COMBO_BONUS = 1000;
constexpr int BONUS_PER_ZEN_STAGE = 500;

} // namespace

float Scoreboard::comboPercent() const {
    const int threshold = level_.record.bonusThreshold;
    return static_cast<float>(std::min(comboMeter_, threshold) * 100) / static_cast<float>(threshold);
}

int Scoreboard::extendChain(int pieces) {
    // The chain grows before it multiplies: a first group of 3 is worth 5 * 3 * 1 = 15, and the
    // next 5 * 3 * 2 = 30.
    return POINTS_PER_PIECE * pieces * ++chainLength_;
}

int Scoreboard::credit(int score, int pieces) {
    const int extraPieces = std::max(pieces - LINE_LENGTH, 0);
    points_ += score;
    comboMeter_ += extraPieces * COMBO_PER_EXTRA_PIECE;
    return extraPieces;
}

void Scoreboard::countRemoved(Code code) {
    if (isPiece(code)) {
        ++symbolCounts_[code];
    }
}

int Scoreboard::countUnmetSymbolGoals() const {
    int unmet = 0;
    // The first entry belongs to kind 1, as code 0 is the empty square. A target of 0 is never
    // unmet.
    for (Code kind = 1; const int target : level_.record.goalSymbols) {
        unmet += target > symbolCount(kind++) ? 1 : 0;
    }
    return unmet;
}

bool Scoreboard::isGoalMet(const Grid& grid) const {
    switch (level_.goalMode) {
    case GoalMode::GoalBoard: return grid.countGoalCells() == 0;
    case GoalMode::GoalSymbols: return countUnmetSymbolGoals() == 0;
    case GoalMode::GoalItems: return caughtStars_ == STARS_TO_CATCH;
    case GoalMode::NoGoal: break;
    }
    return false;
}

LevelScores Scoreboard::computeScores(const LevelClock& clock, const Rules& rules) const {
    LevelScores scores{.points = points_, .timeBonus = timeBonus(clock, rules), .comboBonus = comboBonus()};
    scores.score = scores.points + scores.timeBonus + scores.comboBonus + scores.starBonus;
    return scores;
}

int Scoreboard::timeBonus(const LevelClock& clock, const Rules& rules) const {
    if (level_.gameMode != GameMode::Classic) {
        return 0;
    }
    if (!rules.timeBonusFollowsTheClock) {
        return points_;
    }
    return static_cast<int>(std::int64_t{points_} * clock.elapsedSeconds / clock.levelSeconds);
}

int Scoreboard::comboBonus() const {
    const int threshold = level_.record.bonusThreshold;
    // Adding `threshold - 1` makes the integer division round up: a meter of 100 with a threshold
    // of 300 gives 100299 / 300 = 334. At 300 the share is 1000, and reaching the threshold adds
    // another 1000. `Level::from` refuses a threshold of 0, so the division is defined.
    const int shareRoundedUp = (FULL_COMBO_BONUS * comboMeter_ + threshold - 1) / threshold;
    const int stagesPassed = level_.gameMode == GameMode::Zen ? level_.zenStage - 1 : 0;
    return shareRoundedUp + (comboMeter_ >= threshold ? FULL_COMBO_BONUS : 0) +
           stagesPassed * BONUS_PER_ZEN_STAGE;
}

} // namespace vorbela::board

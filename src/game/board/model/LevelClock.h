#pragma once

#include <algorithm>

namespace vorbela::board {

/// The seconds that a level allows, and those that are gone.
struct LevelClock {
    int levelSeconds = 0;
    int elapsedSeconds = 0;

    bool isUp() const { return elapsedSeconds >= levelSeconds; }
    float percentElapsed() const {
        return static_cast<float>(elapsedSeconds * 100) / static_cast<float>(levelSeconds);
    }

    void tick() { ++elapsedSeconds; }
    void giveBack(int seconds) { elapsedSeconds = std::max(elapsedSeconds - seconds, 0); }
};

/// What a group earns with this many pieces beyond three: 2 seconds for the first, 4 for the second, and so
/// on.
constexpr int secondsEarnedBy(int extraPieces) {
    return extraPieces * (extraPieces + 1);
}

} // namespace vorbela::board

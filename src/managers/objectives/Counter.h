#pragma once

#include <array>
#include <cstddef>

namespace vorbela {

/// What quiz play counts for the objectives. The numbers are those of the objectives database; the names
/// under which counters are saved are in `ObjectiveType.h`.
enum class Counter {
    PlayedSoloMatches = 1,
    WonSoloMatches,
    PlayedChallenges,
    WonChallenges,
    UsedHelps,
    UsedHelpChangeQuestion,
    UsedHelp5MoreSeconds,
    UsedHelpAnswerForMe,
    UsedFreeze,
    UsedReFreeze,
    SpinnedTarvolinaro,
    /// In hundreds of coins.
    WonCoins,
    /// The last pot won, not a sum.
    WonMatchPrizeInThousands,
    GotTarvolinoPariglia,
    GotTarvolino150k,
    GotTarvolino75k,
    GotTarvolino50k,
    GotTarvolino40k,
    GotTarvolino30k,
    GotTarvolino25k,
    GotTarvolino20k,
    GotTarvolino15k,
    GotTarvolino10k,
    GotTarvolino1k,
};

inline constexpr int COUNTER_COUNT = static_cast<int>(Counter::GotTarvolino1k);
/// How many coins make one of `Counter::WonCoins`.
inline constexpr double COINS_PER_COUNT = 100;

constexpr std::size_t indexOf(Counter counter) {
    return static_cast<std::size_t>(counter) - 1;
}

/// The value of every counter, all 0 at first.
class Counters {
public:
    double& operator[](Counter counter) { return values_[indexOf(counter)]; }
    double operator[](Counter counter) const { return values_[indexOf(counter)]; }

private:
    std::array<double, COUNTER_COUNT> values_{};
};

} // namespace vorbela

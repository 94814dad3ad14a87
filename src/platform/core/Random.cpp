/*
 * Draws every number from one 64-bit state that bits moves on by a constant, so the same seed and
 * order of calls give the same results.
 */
#include "platform/core/Random.h"

#include <fmt/core.h>

namespace vorbela {

// The SplitMix64 sequence.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Counted in 64 bits, as the full range of int holds 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

float Random::fraction() {
    constexpr int PRECISION = 24;
    // A float holds 24 bits exactly, so no result rounds up to 1.
    return static_cast<float>(bits() >> (64 - PRECISION)) / (1 << PRECISION);
}

std::string Random::uuid() {
    const std::uint64_t high = bits();
    const std::uint64_t low = bits();
    // Setting 0x8000 over 14 random bits makes the fourth group start with 8, 9, a or b, the
    // UUID's variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

} // namespace vorbela

#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela {

/// How many times longer than usual a long-running check runs: VORBELA_SOAK_SCALE, 1 when unset.
inline int soakScale() {
    const char* scale = std::getenv("VORBELA_SOAK_SCALE");
    return scale == nullptr ? 1 : std::max(1, std::atoi(scale));
}

/// The seed of a long-running check: VORBELA_SOAK_SEED, else the one given, so that a failure repeats.
inline std::uint64_t soakSeed(std::uint64_t fallback) {
    const char* seed = std::getenv("VORBELA_SOAK_SEED");
    return seed == nullptr ? fallback : std::strtoull(seed, nullptr, 10);
}

/// Seeded luck with the few shapes that the checks need.
class Luck {
public:
    explicit Luck(std::uint64_t seed) : engine_(seed) {}

    /// From `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    template <class T>
    const T& pick(const std::vector<T>& among) {
        return among[static_cast<std::size_t>(between(0, static_cast<int>(among.size()) - 1))];
    }
    /// Bytes of any value, not text of any kind.
    std::string noise(std::size_t size) {
        std::string bytes(size, '\0');
        std::ranges::generate(bytes, [this] { return static_cast<char>(between(0, 255)); });
        return bytes;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace vorbela

#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vorbela::marks {

inline constexpr const char* FRAME = "frame";
/// Around the time for which the tour leaves the hub alone.
inline constexpr const char* REST_BEGINS = "rest";
inline constexpr const char* REST_ENDS = "awake";
/// The tour enters a screen that it has seen before.
inline constexpr const char* RETURN = "return";
/// Around an update of the questions, from the press on its offer to the end of its waiting alert.
inline constexpr const char* UPDATE_BEGINS = "update";
inline constexpr const char* UPDATE_ENDS = "updated";
inline constexpr const char* UPDATE_FAILS = "refused";
/// The installed questions serve a draw, at a start.
inline constexpr const char* QUESTIONS_SERVE = "served";

/// Tells whoever watches this program that something happens now: one line with the label, the steady clock
/// and the processor time used so far, both in microseconds.
inline void write(const char* label) {
    using namespace std::chrono;
    static_assert(CLOCKS_PER_SEC == 1'000'000);
    const auto now = duration_cast<microseconds>(steady_clock::now().time_since_epoch());
    std::printf("%s %ld %ld\n", label, now.count(), std::clock());
    std::fflush(stdout);
}

} // namespace vorbela::marks

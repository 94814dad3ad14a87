#pragma once

#include <chrono>
#include <cstdint>

namespace vorbela {

using namespace std::chrono_literals;

/// A span of game time. Fine enough that sixty frames make one second.
using Duration = std::chrono::microseconds;

/// Whole seconds since the epoch, on the wall clock.
using Timestamp = std::int64_t;

/// One frame at sixty frames a second.
inline constexpr Duration FRAME_TIME = 16'667us;

constexpr float toSeconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

/// For times that come from a calculation, such as `milliseconds(30 * distance)`.
constexpr Duration milliseconds(double count) {
    return Duration(static_cast<Duration::rep>(count * 1000));
}

} // namespace vorbela

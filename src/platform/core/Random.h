#pragma once

#include <cstdint>
#include <string>

namespace vorbela {

/// A seeded generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t value) { seed(value); }

    void seed(std::uint64_t value) { state_ = value; }

    /// Uniform from `low` to `high`, both included.
    int between(int low, int high);
    /// Uniform from 0 up to, but not including, 1.
    float fraction();
    /// A version 4 UUID in its textual form.
    std::string uuid();
    std::uint64_t bits();

private:
    std::uint64_t state_ = 0;
};

} // namespace vorbela

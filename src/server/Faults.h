#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace vorbela::server {

/// One line on the standard error for a fault that the server survived, such as running out of memory
/// while it answered.
inline void logFault(std::string_view doing, std::exception_ptr fault) {
    std::string_view what = "an unknown fault";
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& known) {
        what = known.what();
    } catch (...) {
    }
    fmt::print(stderr, "vorbela-server: {} failed: {}\n", doing, what);
}

} // namespace vorbela::server

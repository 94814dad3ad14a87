#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vorbela::assets {

/// Says what is wrong and ends the run. A run makes one resource, so there is nothing to carry on with.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(stderr, "vorbela-assets: {}\n", fmt::format(format, std::forward<Args>(args)...));
    std::exit(EXIT_FAILURE);
}

} // namespace vorbela::assets

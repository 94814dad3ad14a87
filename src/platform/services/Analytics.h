#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorbela {

/// The platform's client for usage statistics.
class Analytics {
public:
    /// Names with their values.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    virtual void init(const std::string& apiKey) = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters) = 0;

    void logEvent(std::string_view name) { logEvent(name, {}); }
};

} // namespace vorbela

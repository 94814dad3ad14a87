#pragma once

#include "platform/services/Analytics.h"

namespace vorbela::host {

/// Remembers the names of the events, and sends them nowhere.
class StandInAnalytics final : public Analytics {
public:
    void init(const std::string& /*apiKey*/) override {}
    void logEvent(std::string_view name, const Parameters& /*parameters*/) override {
        names_.emplace_back(name);
    }

    /// Those since the last call, oldest first.
    std::vector<std::string> takeEventNames() { return std::exchange(names_, {}); }

private:
    std::vector<std::string> names_;
};

} // namespace vorbela::host

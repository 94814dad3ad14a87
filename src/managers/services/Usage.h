#pragma once

#include "managers/services/ShinystatManager.h"
#include "platform/services/Analytics.h"

#include <cstdint>

namespace vorbela {

/// Reports what the player does, under one name, to the analytics client and to the audience measurement.
class Usage {
public:
    Usage(Analytics& analytics, ShinystatManager& shinystat) : analytics_(analytics), shinystat_(shinystat) {}

    void report(std::string_view name) { report(name, Analytics::Parameters{}); }
    void report(std::string_view name, std::string parameter, std::string value);
    void report(std::string_view name, std::string parameter, std::int64_t value);
    /// The audience measurement takes one value, and gets that of the first parameter.
    void report(std::string_view name, const Analytics::Parameters& parameters);

    void reportToAnalyticsOnly(std::string_view name, const Analytics::Parameters& parameters = {}) {
        analytics_.logEvent(name, parameters);
    }

private:
    Analytics& analytics_;
    ShinystatManager& shinystat_;
};

} // namespace vorbela

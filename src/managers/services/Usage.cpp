/*
 * Brings the report overloads together in the one that logs all parameters to analytics and then
 * passes the name to the audience measurement.
 */
#include "managers/services/Usage.h"

namespace vorbela {

void Usage::report(std::string_view name, std::string parameter, std::string value) {
    report(name, Analytics::Parameters{{std::move(parameter), std::move(value)}});
}

void Usage::report(std::string_view name, std::string parameter, std::int64_t value) {
    // The number travels as decimal text, so 15 is reported as "15".
    report(name, std::move(parameter), std::to_string(value));
}

void Usage::report(std::string_view name, const Analytics::Parameters& parameters) {
    analytics_.logEvent(name, parameters);
    // Without parameters, the audience hit carries no value.
    shinystat_.event(name, parameters.empty() ? std::nullopt : std::optional(parameters.front().second));
}

} // namespace vorbela

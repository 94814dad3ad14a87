#include "platform/data/SqlValue.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace vorbela {

std::optional<double> SqlValue::number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) {
        return static_cast<double>(*whole);
    }
    if (const auto* real = std::get_if<double>(&value_)) {
        return *real;
    }
    if (const auto* spelt = std::get_if<std::string>(&value_)) {
        double real = 0;
        const char* end = spelt->data() + spelt->size();
        const auto [stop, error] = std::from_chars(spelt->data(), end, real);
        if (error == std::errc() && stop == end && std::isfinite(real)) {
            return real;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> SqlValue::integer() const {
    constexpr double LARGEST = 9e18;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) {
        return *whole;
    }
    const auto real = number();
    return real && std::abs(*real) <= LARGEST ? std::optional(static_cast<std::int64_t>(*real))
                                              : std::nullopt;
}

std::optional<int> SqlValue::smallInteger() const {
    const auto whole = integer();
    return whole && std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
}

std::optional<std::string> SqlValue::text() const {
    return std::visit(
        []<class T>(const T& value) -> std::optional<std::string> {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else {
                return fmt::format("{}", value);
            }
        },
        value_);
}

} // namespace vorbela

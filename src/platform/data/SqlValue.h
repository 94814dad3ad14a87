#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vorbela {

/// A value that is bound to a statement or read from a column.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string>;

    SqlValue() = default;
    SqlValue(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
    SqlValue(double value) : value_(value) {}
    SqlValue(const char* value) : value_(std::string(value)) {}
    SqlValue(std::string_view value) : value_(std::string(value)) {}
    SqlValue(std::string value) : value_(std::move(value)) {}

    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

    const Storage& storage() const { return value_; }
    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }

    /// A text that spells a number counts as that number, since columns hold either form.
    std::optional<double> number() const;
    /// As `number`, without its fraction.
    std::optional<std::int64_t> integer() const;
    /// As `integer`, within the range of an int.
    std::optional<int> smallInteger() const;
    /// A number is written out; only null is absent.
    std::optional<std::string> text() const;

private:
    Storage value_;
};

} // namespace vorbela

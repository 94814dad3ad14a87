#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorbela {

/// A JSON value that is safe to probe: a missing member is null, and a value of another type reads as absent.
///
///     reply["player"]["name"].text().value_or("")
///     Json::Object{{"id", 7}, {"tags", Json::Array{"a", "b"}}}
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    template <class T>
    static Json listOf(const std::vector<T>& values) {
        return Array(values.begin(), values.end());
    }

    /// Absent for a text that is not JSON, is not UTF-8 or is nested beyond reason.
    static std::optional<Json> parse(std::string_view text);
    /// On one line, with the members in their order.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    std::optional<bool> boolean() const;
    /// Also a number such as 3.0; absent for one with a fraction or out of range.
    std::optional<std::int64_t> integer() const;
    /// As `integer`, within the range of an int.
    std::optional<int> smallInteger() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;
    /// Empty unless this is an array.
    const Array& items() const;
    /// Empty unless this is an object.
    const Object& members() const;

    bool has(std::string_view name) const;
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member. A value that is no object becomes one.
    void set(std::string name, Json value);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

} // namespace vorbela

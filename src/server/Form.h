#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela::server {

/// The fields of a request's body. A field that is missing or of the wrong kind reads as absent.
class Form {
public:
    static constexpr std::size_t MAX_BYTES = 8192;

    /// Absent for a body that is empty or too long, has a field without "=" or names a field twice.
    static std::optional<Form> parse(std::string_view body);

    /// Whether `checksum` covers these fields, as they stand in the body, and the key.
    bool isSigned(const std::vector<std::string_view>& names, std::string_view key) const;

    bool has(std::string_view name) const { return fields_.contains(name); }
    /// Decoded. Absent when empty, very long, not UTF-8 or holding a control character.
    std::optional<std::string> text(std::string_view name) const;
    /// From 0 to `limit`.
    std::optional<int> number(std::string_view name, int limit = INT32_MAX) const;
    std::optional<bool> flag(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

/// Decimal digits and nothing else.
std::optional<int> parseNumber(std::string_view text);
/// Numbers joined by commas.
std::optional<std::vector<int>> parseNumbers(std::string_view text);

} // namespace vorbela::server

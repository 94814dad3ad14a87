/*
 * Splits a body into named fields kept as they were sent, and decodes a value when it is read. The
 * checksum depends on this, since it covers the undecoded text. Numbers and flags are read through
 * text, so its limits apply to them too.
 */
#include "server/Form.h"

#include "platform/core/Ascii.h"
#include "platform/data/Encoding.h"
#include "server/Secrets.h"

#include <charconv>
#include <ranges>

namespace vorbela::server {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

} // namespace

std::optional<Form> Form::parse(std::string_view body) {
    if (body.empty() || body.size() > MAX_BYTES) {
        return std::nullopt;
    }
    Form form;
    for (const std::string_view field : split(body, '&')) {
        const std::size_t equals = field.find('=');
        // Cut at the first equals sign, so a=b=c gives a the value b=c. A trailing & leaves an
        // empty field, which refuses the body.
        if (equals == std::string_view::npos ||
            !form.fields_.emplace(field.substr(0, equals), field.substr(equals + 1)).second) {
            return std::nullopt;
        }
    }
    return form;
}

bool Form::isSigned(const std::vector<std::string_view>& names, std::string_view key) const {
    std::string covered;
    for (const std::string_view name : names) {
        const auto field = fields_.find(name);
        if (field == fields_.end()) {
            return false;
        }
        // Joined without separators and with the key last, so both sides must agree on the order
        // of the names.
        covered += field->second;
    }
    const std::string checksum = ascii::lowerCase(text("checksum").value_or(""));
    return sameSecret(checksum, sha1Hex(covered.append(key)));
}

std::optional<std::string> Form::text(std::string_view name) const {
    const auto field = fields_.find(name);
    const std::string value = field == fields_.end() ? "" : urlUnescape(field->second);
    if (!isFormText(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> Form::number(std::string_view name, int limit) const {
    const auto value = parseNumber(text(name).value_or(""));
    // An absent value compares below any limit and is returned as it is, still absent.
    return value <= limit ? value : std::nullopt;
}

std::optional<bool> Form::flag(std::string_view name) const {
    const auto value = text(name);
    return value == "true" || value == "false" ? std::optional(value == "true") : std::nullopt;
}

std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first other character, so 12a fails by its end, and a number too
    // large for an int by its error. The sign test refuses -5 and also -0.
    if (error != std::errc() || end != text.end() || text.starts_with('-')) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int>> parseNumbers(std::string_view text) {
    std::vector<int> numbers;
    // Empty text gives no pieces and so an empty list, while a trailing comma leaves an empty
    // piece, which fails.
    for (const std::string_view piece : split(text, ',')) {
        const auto number = parseNumber(piece);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace vorbela::server

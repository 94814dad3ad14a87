/*
 * Holds stateless helpers for text, diagnostic output, colours, prices and URL queries. Several
 * build on each other: parseQuery() cuts its fields with split(), getAsEuroString() groups digits
 * with comma_value(), and composeURL() appends what paramsToQuery() writes. printTable() and
 * printEntry() call each other to walk nested values.
 */
#include "utilities/utils.h"

#include "platform/core/Ascii.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorbela::utils {
namespace {

constexpr auto NOT_FOUND = std::string::npos;

void replaceAll(std::string& text, std::string_view old, char fresh) {
    // The search resumes after the new character, so one pass does not replace its own result:
    // "&amp;amp;" becomes "&amp;".
    for (auto at = text.find(old); at != NOT_FOUND; at = text.find(old, at + 1)) {
        text.replace(at, old.size(), 1, fresh);
    }
}

bool isSecret(const std::string& name) {
    const std::string key = ascii::lowerCase(name);
    return key.find("password") != NOT_FOUND || key.find("token") != NOT_FOUND;
}

void printEntry(const Log& log, const std::string& key, const Json& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    // Tested before the value's type, so a whole table under such a key is masked too.
    if (isSecret(key)) {
        log.print(fmt::format("{}[{}] = ***", indent, key));
    } else if (value.isObject() || value.isArray()) {
        log.print(fmt::format("{}[{}] = table", indent, key));
        log.print(indent + "{");
        printTable(log, value, {}, depth + 1);
        log.print(indent + "}");
    } else {
        log.print(fmt::format("{}[{}] = {}", indent, key, value.text().value_or(value.dump())));
    }
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // An empty separator would be found at the same place forever; the check ends the loop and the
    // text comes back as one piece.
    for (auto cut = text.find(separator); cut != NOT_FOUND && !separator.empty();
         cut = text.find(separator, start)) {
        // A cut at 0 means an empty first piece. ",a,,b," gives "a", "" and "b".
        if (cut > 0) {
            pieces.emplace_back(text.substr(start, cut - start));
        }
        start = cut + separator.size();
    }
    if (start < text.size()) {
        pieces.emplace_back(text.substr(start));
    }
    return pieces;
}

std::string firstToUpper(std::string text) {
    return ascii::firstToUpper(std::move(text));
}

void printTable(const Log& log, const Json& table, std::string_view title, int depth) {
    if (!title.empty()) {
        log.print(title);
    }
    for (const auto& [key, value] : table.members()) {
        printEntry(log, key, value, depth);
    }
    // Items have no names, so their positions, counted from 1, serve as keys.
    int position = 0;
    for (const Json& item : table.items()) {
        printEntry(log, std::to_string(++position), item, depth);
    }
}

std::optional<Color> convertRGB(int red, int green, int blue) {
    if (std::min({red, green, blue}) < 0 || std::max({red, green, blue}) > 255) {
        return std::nullopt;
    }
    return Color::hex(static_cast<std::uint32_t>(red << 16 | green << 8 | blue));
}

std::optional<Color> convertHexToRGB(std::string_view hex) {
    std::uint32_t rgb = 0;
    const char* end = hex.data() + hex.size();
    // The length is checked first, so front() is not called on an empty view. Parsing must reach
    // the end, which refuses "#12G456".
    if (hex.size() != 7 || hex.front() != '#' || std::from_chars(hex.data() + 1, end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    return Color::hex(rgb);
}

float getAndroidFontSize(float size, float screenOriginY, std::optional<float> displayHeightInches) {
    constexpr float POINTS_PER_INCH = 160;
    const float missingInches = screenOriginY * -2 / POINTS_PER_INCH;
    // An origin of -40 takes 0.5 inches off the height, so a 5 inch display gives a factor of 1.5,
    // and size 24 becomes 10 * 1.5 = 15.
    const float factor = displayHeightInches ? (*displayHeightInches - missingInches) / 3 : 4.F / 3;
    return std::floor(size / 2.3F) * factor;
}

std::string comma_value(std::int64_t value, std::string_view separator) {
    return comma_value(std::to_string(value), separator);
}

std::string comma_value(std::string digits, std::string_view separator) {
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    // Grouping covers the leading digits after an optional minus and stops at the first other
    // character: "-1234,50" becomes "-1.234,50".
    std::size_t end = std::min(digits.find_first_not_of("0123456789", first), digits.size());
    while (end - first > 3) {
        end -= 3;
        digits.insert(end, separator);
    }
    return digits;
}

std::string getAsEuroString(double value, EuroFormat format) {
    std::string text = fmt::format("{:.2f}", value);
    // Must precede the grouping, whose own separator is a point.
    std::ranges::replace(text, '.', ',');
    return (format.withoutThousands ? text : comma_value(text)) + (format.withoutSign ? "" : " €");
}

Query parseQuery(std::string url) {
    replaceAll(url, "&amp;", '&');
    replaceAll(url, "&lt;", '<');
    replaceAll(url, "&gt;", '>');
    const auto mark = url.find('?');
    if (mark == NOT_FOUND) {
        return {};
    }
    Query query;
    for (const std::string& piece : split(url.substr(mark + 1), "&")) {
        // Cuts at the first "=", so "a=b=c" gives "b=c" for "a". A piece without one is skipped,
        // and a repeated key keeps its last value.
        if (const auto equals = piece.find('='); equals != NOT_FOUND) {
            query[piece.substr(0, equals)] = piece.substr(equals + 1);
        }
    }
    return query;
}

std::string paramsToQuery(const Query& params) {
    std::string query;
    for (const auto& [key, value] : params) {
        query += fmt::format("{}={}&", key, value);
    }
    return query;
}

std::string composeURL(std::string url, const std::optional<Query>& params) {
    if (!params) {
        return url;
    }
    // "page?x=1" with y=2 becomes "page?x=1&y=2&". Present but empty params still add the joining
    // character.
    if (url.find('?') == NOT_FOUND) {
        url += '?';
    } else if (!url.ends_with('&')) {
        url += '&';
    }
    return url + paramsToQuery(*params);
}

} // namespace vorbela::utils

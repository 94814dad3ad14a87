/*
 * Finds character borders in UTF-8 text and replaces what is malformed. The stepping and counting
 * functions only tell continuation bytes from others, so their answers are exact for well-formed
 * text; repaired checks each character in full and gives such text.
 */
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vorbela::utf8 {
namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The bytes of the well-formed character that starts the text, or 0.
std::size_t soundLength(std::string_view text) {
    // Indexed by the byte count. A code below its entry was written longer than needed, as C0 80
    // is for 0, and is refused.
    constexpr std::array<char32_t, 5> LOWEST_BY_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: E2 has three, so E2 82 AC is read as one character,
    // 0x20AC.
    const auto count = static_cast<std::size_t>(std::countl_one(lead));
    if (count == 0) {
        return 1;
    }
    // A single leading one marks a continuation byte, which cannot start a character.
    if (count == 1 || count > 4 || count > text.size()) {
        return 0;
    }
    char32_t code = lead & (0x7FU >> count);
    for (const char byte : text.substr(1, count - 1)) {
        if (!continues(byte)) {
            return 0;
        }
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= LOWEST_BY_LENGTH[count] && code <= 0x10FFFF && !surrogate ? count : 0;
}

} // namespace

std::size_t next(std::string_view text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && continues(text[offset]));
    return std::min(offset, text.size());
}

std::size_t previous(std::string_view text, std::size_t offset) {
    // Stops at the first byte that starts a character, or at 0; the offset may be the text's size
    // but not more.
    while (offset > 0 && continues(text[--offset])) {
    }
    return offset;
}

std::size_t length(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues));
}

std::string repaired(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t count = soundLength(text);
        result += count > 0 ? text.substr(0, count) : "?";
        text.remove_prefix(std::max<std::size_t>(count, 1));
    }
    return result;
}

} // namespace vorbela::utf8

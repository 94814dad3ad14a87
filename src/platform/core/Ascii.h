#pragma once

#include <algorithm>
#include <cctype>
#include <string>

/// Letters from "a" to "z" and digits, whatever the locale. Every other byte stays, so UTF-8 passes unharmed.
namespace vorbela::ascii {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return text;
}

inline std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char byte) { return std::toupper(byte); });
    return text;
}

/// The first character in upper case, when it is a letter from "a" to "z".
inline std::string firstToUpper(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

} // namespace vorbela::ascii

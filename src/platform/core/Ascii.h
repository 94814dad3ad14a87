#pragma once

#include <algorithm>
#include <cctype>
#include <string>

/// Letter case from "a" to "z". Every other byte stays, so UTF-8 passes unharmed.
namespace vorbela::ascii {

inline std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return text;
}

inline std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char byte) { return std::toupper(byte); });
    return text;
}

} // namespace vorbela::ascii

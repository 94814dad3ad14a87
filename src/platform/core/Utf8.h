#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorbela::utf8 {

/// Where the character after the one at `offset` begins.
std::size_t next(std::string_view text, std::size_t offset);

/// Where the character before `offset` begins.
std::size_t previous(std::string_view text, std::size_t offset);

/// The number of characters.
std::size_t length(std::string_view text);

/// The text with "?" for each byte that is no part of a well-formed character.
std::string repaired(std::string_view text);

} // namespace vorbela::utf8

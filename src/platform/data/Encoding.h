#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorbela {

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(std::string_view bytes);

std::string sha1Hex(std::string_view text);
std::string md5Hex(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEscape(std::string_view text);
/// Decodes percent escapes, and "+" as a space. A broken escape stays as it is.
std::string urlUnescape(std::string_view text);

/// The longest text that a game server takes in one field of a form, in bytes.
inline constexpr std::size_t MAX_FORM_TEXT_BYTES = 256;
/// True for a text that a game server takes as a field: not empty, no longer than `MAX_FORM_TEXT_BYTES`,
/// valid UTF-8 and free of control characters.
bool isFormText(std::string_view text);

} // namespace vorbela

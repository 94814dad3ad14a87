#pragma once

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

} // namespace vorbela

#pragma once

#include <string_view>

namespace vorbela {

/// The highest port of TCP; 0 is none.
inline constexpr int HIGHEST_PORT = 65535;

/// True for a port written in decimal digits alone, from 1 to `HIGHEST_PORT`.
bool isPort(std::string_view digits);

/// True for an address that a request can be sent to: "http://" or "https://" in any letter case, a host,
/// perhaps a port from 1 to 65535, perhaps a path; no spaces and no control characters anywhere.
bool isWebAddress(std::string_view text);

} // namespace vorbela

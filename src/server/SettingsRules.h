#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorbela::server {

// The game and this server read the same settings file and take some of the same options, so that one rule
// decides for both. Each says what is wrong in one line that names the setting, never its value.

/// What a web address of the settings must be, as said when it is not.
inline constexpr std::string_view WEB_ADDRESS_FORM =
    "an address that begins with http:// or https://, with a port from 1 to 65535 if any";

/// The [server] table, where an empty text is the same as none: the address of a game server and the key that
/// it signs with, which a game needs with the address.
std::optional<std::string> serverSettingsProblem(std::string_view url, std::string_view signingKey);

} // namespace vorbela::server

#pragma once

#include <toml++/toml.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorbela::server {

// The game and this server read the same settings file and take some of the same options, so that one rule
// decides for both. Each says what is wrong in one line that names the setting, never its value.

/// What a web address of the settings must be, as said when it is not.
inline constexpr std::string_view WEB_ADDRESS_FORM =
    "an address that begins with http:// or https://, with a port from 1 to 65535 if any";

/// The most that a settings file may hold, so that a file without an end, such as a device, ends.
inline constexpr std::size_t MAX_SETTINGS_BYTES = 1024 * 1024;

/// Takes one setting's value, or says what it must be.
using SettingReader = std::function<std::optional<std::string>(const toml::node&)>;
/// By the setting's whole name, such as "server.url".
using SettingReaders = std::map<std::string, SettingReader>;

/// A setting that is any text.
SettingReader textSetting(std::string& target);

/// The settings in the usual place, unless nothing at all is there. A link to nothing, or a file in a folder
/// that cannot be entered, is there: reading it says that it cannot be read.
std::optional<std::filesystem::path> usersSettingsFile();

/// Reads a settings file: each setting in its table, and no table or setting that no program knows. Only the
/// tables in which `readers` has a setting are read; the others are another program's.
std::optional<std::string> readSettings(const std::filesystem::path& file, const SettingReaders& readers);

/// The [server] table, where an empty text is the same as none: the address of a game server, to which each
/// request adds its path, and the key that it signs with, which a game needs with the address.
std::optional<std::string> serverSettingsProblem(std::string_view url, std::string_view signingKey);

} // namespace vorbela::server

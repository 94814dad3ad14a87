#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorbela::server {

/// Letters and digits that nobody can guess. Absent when the system has no randomness to give.
std::optional<std::string> randomSecret(std::size_t length);

/// Compares in a time that does not tell where the two differ.
bool sameSecret(std::string_view one, std::string_view other);

/// A fresh salt followed by the slow hash of the password with it.
std::optional<std::string> hashPassword(std::string_view password);
bool matchesPassword(std::string_view password, std::string_view hash);

/// What a signing key must be: 16 letters and digits.
bool isSigningKey(std::string_view text);

struct KeptKey {
    std::string key;
    /// True when the file held something else, and now holds a new key.
    bool renewed = false;
};

/// The signing key in `file`. Where there is no such file, or no key in it, makes one that only the user can
/// read.
Result<KeptKey> keptSigningKey(const std::filesystem::path& file);

} // namespace vorbela::server

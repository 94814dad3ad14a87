/*
 * Makes and checks the server's secrets: random texts, password hashes and the key that signs
 * requests. Random texts come from OpenSSL's generator and serve both as salts and as signing
 * keys. A stored password is its salt followed by the scrypt hash in hex, so hashPassword() and
 * matchesPassword() must agree on the salt's length and on the cost. The signing key lives in a
 * file, which is read again at each call and written only when it holds no usable key.
 */
#include "server/Secrets.h"

#include "platform/data/Encoding.h"
#include "platform/data/Files.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>

namespace vorbela::server {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t KEY_LENGTH = 16;
constexpr std::size_t SALT_LENGTH = 22;
constexpr std::size_t HASH_BYTES = 32;

// scrypt needs 128 * cost * block size bytes, here 128 * 32768 * 8 = 32 MiB, and a little more to
// work in. The cap of 64 MiB leaves room for that; twice the cost would go past it, and each hash
// would fail. Hashes already stored match only under the cost, block size and lanes they were made
// with.
constexpr std::uint64_t SCRYPT_COST = 1 << 15;
constexpr std::uint64_t SCRYPT_BLOCK_SIZE = 8;
constexpr std::uint64_t SCRYPT_LANES = 1;
constexpr std::uint64_t SCRYPT_MAX_BYTES = 64 << 20;

std::optional<std::string> hashWithSalt(std::string_view password, std::string_view salt) {
    std::string hash(HASH_BYTES, '\0');
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), SCRYPT_COST, SCRYPT_BLOCK_SIZE, SCRYPT_LANES, SCRYPT_MAX_BYTES,
                       reinterpret_cast<unsigned char*>(hash.data()), hash.size()) != 1) {
        return std::nullopt;
    }
    // The salt goes in front in the clear, as it is needed to repeat the hash: 22 characters, then
    // 64 hex digits for the 32 bytes.
    return std::string(salt) + toHex(hash);
}

} // namespace

std::optional<std::string> randomSecret(std::size_t length) {
    std::string secret;
    while (secret.size() < length) {
        // So wide a draw leaves the remainder no bias worth the name.
        std::uint64_t draw = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw) != 1) {
            return std::nullopt;
        }
        secret += ALPHABET[draw % ALPHABET.size()];
    }
    return secret;
}

bool sameSecret(std::string_view one, std::string_view other) {
    // The sizes come first because CRYPTO_memcmp reads the same number of bytes from both.
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::optional<std::string> hashPassword(std::string_view password) {
    const auto salt = randomSecret(SALT_LENGTH);
    return salt ? hashWithSalt(password, *salt) : std::nullopt;
}

bool matchesPassword(std::string_view password, std::string_view hash) {
    // A stored text shorter than the salt does no harm here: substr() takes what there is, and the
    // attempt, 64 digits longer than its salt, then differs in size and does not match.
    const auto attempt = hashWithSalt(password, hash.substr(0, SALT_LENGTH));
    return attempt && sameSecret(*attempt, hash);
}

bool isSigningKey(std::string_view text) {
    return text.size() == KEY_LENGTH &&
           std::ranges::all_of(text, [](char c) { return ALPHABET.find(c) != std::string_view::npos; });
}

Result<KeptKey> keptSigningKey(const std::filesystem::path& file) {
    // A key made in the place of a link to nothing would leave the games with the one that it leads to.
    if (const auto reason = dataFileProblem(file)) {
        return Failure{fmt::format("cannot read a signing key from {}: {}", file.string(), *reason)};
    }
    std::error_code ignored;
    const bool exists = std::filesystem::exists(file, ignored);
    if (exists) {
        // A file that exists but cannot be read is a failure, not a reason for a new key, which
        // would replace one that games may already use.
        auto key = readFile(file);
        if (!key) {
            return Failure{fmt::format("cannot read a signing key from {}", file.string())};
        }
        // Drops the line end that writeFile() adds below, or one left by an editor. In a file of
        // blanks alone nothing is found, npos + 1 wraps to 0 and the whole text goes.
        key->erase(key->find_last_not_of(" \r\n") + 1);
        if (isSigningKey(*key)) {
            return KeptKey{.key = *key};
        }
    }
    // A damaged key signs nothing that a game could check, so nothing is lost with it.
    const auto key = randomSecret(KEY_LENGTH);
    if (!key || !writeFile(file, *key + '\n')) {
        return Failure{fmt::format("cannot write a signing key to {}", file.string())};
    }
    // A first run also makes a key, but replaces nothing, and so does not count as renewed.
    return KeptKey{.key = *key, .renewed = exists};
}

} // namespace vorbela::server

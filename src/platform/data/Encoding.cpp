#include "platform/data/Encoding.h"

#include "platform/core/Ascii.h"
#include "platform/core/Utf8.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace vorbela {
namespace {

std::string digestHex(std::string_view text, const EVP_MD* kind) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, kind, nullptr);
    return toHex({reinterpret_cast<const char*>(digest.data()), size});
}

bool isUnreserved(char c) {
    return ascii::isLetter(c) || ascii::isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

} // namespace

std::string toHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

std::string sha1Hex(std::string_view text) {
    return digestHex(text, EVP_sha1());
}

std::string md5Hex(std::string_view text) {
    return digestHex(text, EVP_md5());
}

std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped +=
            isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string urlUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

bool isFormText(std::string_view text) {
    return !text.empty() && text.size() <= MAX_FORM_TEXT_BYTES && utf8::repaired(text) == text &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

} // namespace vorbela

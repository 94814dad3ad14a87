#include "platform/data/WebAddress.h"

#include "platform/core/Ascii.h"

#include <algorithm>
#include <charconv>

namespace vorbela {
namespace {

/// The host and port, after any user name.
bool isAuthority(std::string_view authority) {
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        // A numeric IPv6 host, whose colons are no port.
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        host = authority.substr(0, close + 1);
        port = authority.substr(close + 1);
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon);
    }
    return host.size() > (host.starts_with('[') ? 2 : 0) &&
           (port.empty() || (port.starts_with(':') && isPort(port.substr(1))));
}

} // namespace

bool isPort(std::string_view digits) {
    int port = 0;
    const char* end = digits.data() + digits.size();
    // Digits alone: from_chars would also take a minus.
    if (digits.empty() || !std::ranges::all_of(digits, ascii::isDigit)) {
        return false;
    }
    const auto [stop, error] = std::from_chars(digits.data(), end, port);
    return error == std::errc() && stop == end && port >= 1 && port <= HIGHEST_PORT;
}

bool isWebAddress(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) {
        return false;
    }
    // Schemes are the same in either case.
    const std::string start =
        ascii::lowerCase(std::string(text.substr(0, std::string_view("https://").size())));
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (start.starts_with(scheme)) {
            const std::string_view rest = text.substr(scheme.size());
            return isAuthority(rest.substr(0, rest.find_first_of("/?#")));
        }
    }
    return false;
}

} // namespace vorbela

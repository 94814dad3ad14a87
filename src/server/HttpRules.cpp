#include "server/HttpRules.h"

#include "platform/core/Ascii.h"
#include "platform/data/Encoding.h"
#include "platform/data/WebAddress.h"

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace vorbela::server::http_rules {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

// What the server has always answered with 400 and 414.
constexpr std::size_t MAX_LINE_BYTES = 8192;
constexpr std::size_t MAX_TARGET_BYTES = 8192;
constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
/// An oversized body is read this far, or its sender would see a broken connection and not the refusal.
constexpr std::size_t MAX_BODY_BYTES = 16 << 20;

constexpr int BAD_REQUEST = 400;
constexpr int URI_TOO_LONG = 414;
constexpr int VERSION_NOT_SUPPORTED = 505;

constexpr std::array KNOWN_METHODS{"GET",     "HEAD",    "POST",  "PUT",  "DELETE",
                                   "CONNECT", "OPTIONS", "TRACE", "PATCH"};

std::string_view view(beast::string_view text) {
    return {text.data(), text.size()};
}

/// The client left, ran out of time or broke the connection: no request came, and none is answered.
bool isGone(const beast::error_code& error) {
    return error == beast::error::timeout || error == http::error::end_of_stream ||
           error == http::error::partial_message ||
           error.category() != http::make_error_code(http::error::end_of_stream).category();
}

/// Faults of the body, found in the head: such a request is still answered, as one that could not be read.
bool isBodyFault(const beast::error_code& error) {
    return error == http::error::bad_content_length || error == http::error::bad_transfer_encoding ||
           error == http::error::body_limit;
}

/// Chunked is the one transfer coding that the server reads; a body in any other is not read at all.
bool isReadableCoding(std::string_view coding) {
    const auto first = coding.find_first_not_of(" \t");
    const auto last = coding.find_last_not_of(" \t");
    return first == std::string_view::npos ||
           ascii::lowerCase(std::string(coding.substr(first, last - first + 1))) == "chunked";
}

bool isTooLong(const http::fields::value_type& field) {
    return field.name_string().size() + field.value().size() + 2 > MAX_LINE_BYTES;
}

/// The status of a head that the server refuses, or 0. Of the fields it sees those of the head alone, and
/// not those of a trailer that came with it.
int refusalOfHead(const Parser::value_type& head) {
    if (head.target().size() > MAX_TARGET_BYTES) {
        return URI_TOO_LONG;
    }
    if (std::ranges::find(KNOWN_METHODS, view(head.method_string())) == KNOWN_METHODS.end()) {
        return BAD_REQUEST;
    }
    std::size_t count = 0;
    for (auto field = head.begin(); field != head.end() && count < head.body().headFields; ++field, ++count) {
        if (isTooLong(*field)) {
            return BAD_REQUEST;
        }
    }
    return 0;
}

/// A trailer's lines are bound as a head's are.
bool hasTooLongTrailerLine(const Parser::value_type& message) {
    auto field = message.begin();
    for (std::size_t count = 0; field != message.end() && count < message.body().headFields; ++count) {
        ++field;
    }
    return std::any_of(field, message.end(), isTooLong);
}

/// A target in absolute form, "http://host:port/path", split into the host and the rest.
std::pair<std::string_view, std::string_view> splitAbsolute(std::string_view target) {
    const auto scheme = target.find("://");
    const std::string name = ascii::lowerCase(std::string(target.substr(0, scheme)));
    if (target.starts_with('/') || scheme == std::string_view::npos || (name != "http" && name != "https")) {
        return {{}, target};
    }
    const std::string_view rest = target.substr(scheme + 3);
    const auto end = std::min(rest.find('/'), rest.find('?'));
    if (end == std::string_view::npos) {
        return {rest, "/"};
    }
    return {rest.substr(0, end), rest[end] == '/' ? rest.substr(end) : "/"};
}

/// A word of visible characters, and at least one.
bool isWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '!' && c <= '~'; });
}

/// Beast reads HTTP/1.0 and 1.1, and refuses any other version as it does a malformed one. True when
/// `unread` begins with a request line of two words and a version of two digits.
bool namesAnotherVersion(std::string_view unread) {
    const std::string_view line = unread.substr(0, unread.find("\r\n"));
    const auto first = line.find(' ');
    const auto second = line.find(' ', first == std::string_view::npos ? line.size() : first + 1);
    if (line.size() == unread.size() || second == std::string_view::npos) {
        return false;
    }
    const std::string_view version = line.substr(second + 1);
    return isWord(line.substr(0, first)) && isWord(line.substr(first + 1, second - first - 1)) &&
           version.size() == 8 && version.starts_with("HTTP/") && ascii::isDigit(version[5]) &&
           version[6] == '.' && ascii::isDigit(version[7]);
}

bool isLabelCharacter(char c) {
    return ascii::isDigit(c) || ascii::isLetter(c) || c == '-';
}

/// Labels of letters, digits and hyphens, joined by dots, and perhaps a dot after the last.
bool isHostName(std::string_view name) {
    if (name.ends_with('.')) {
        name.remove_suffix(1);
    }
    std::size_t label = 0;
    for (const char c : name) {
        if (c != '.') {
            if (!isLabelCharacter(c)) {
                return false;
            }
            ++label;
        } else if (label == 0) {
            return false;
        } else {
            label = 0;
        }
    }
    return label > 0;
}

} // namespace

void prepare(Parser& parser, beast::flat_buffer& buffer, std::size_t keptBytes) {
    parser.header_limit(MAX_HEAD_BYTES);
    parser.body_limit(MAX_BODY_BYTES);
    parser.get().body().limit = keptBytes;
    // On from the head into the body, so that a request that came whole is read whole at once.
    parser.eager(true);
    // A body's data passes through as it comes, but a head, a chunk's line and a trailer wait here whole.
    buffer.max_size(MAX_HEAD_BYTES);
}

HeadBytes headIn(std::string_view unread, std::size_t fresh) {
    const std::size_t from = unread.size() - std::min(unread.size(), fresh + 3);
    if (unread.find("\r\n\r\n", from) != std::string_view::npos) {
        return HeadBytes::Whole;
    }
    return unread.size() >= MAX_HEAD_BYTES ? HeadBytes::TooLong : HeadBytes::Coming;
}

beast::error_code refuseTooLong(Parser& parser, std::string_view unread) {
    beast::error_code error;
    parser.put(boost::asio::buffer(unread.data(), unread.size()), error);
    return !error || error == http::error::need_more || isBodyFault(error) ? http::error::header_limit
                                                                           : error;
}

Next afterHead(const Parser& parser, const beast::error_code& error, std::string_view unread) {
    if (!parser.is_header_done()) {
        if (!error) {
            return {.kind = Next::Read};
        }
        if (error == http::error::bad_version && namesAnotherVersion(unread)) {
            return {.kind = Next::Refuse, .status = VERSION_NOT_SUPPORTED};
        }
        if (error == http::error::header_limit) {
            // A head with no end within the bound: 414 unless its request line came whole and within its own.
            const auto& head = parser.get();
            const bool lineFits = !head.method_string().empty() && head.target().size() <= MAX_TARGET_BYTES;
            return {.kind = Next::Refuse, .status = lineFits ? BAD_REQUEST : URI_TOO_LONG};
        }
        if (isGone(error)) {
            return {.kind = Next::Close};
        }
        if (!isBodyFault(error)) {
            return {.kind = Next::Refuse, .status = BAD_REQUEST};
        }
    }
    if (const int status = refusalOfHead(parser.get())) {
        return {.kind = Next::Refuse, .status = status};
    }
    // From here a fault is the body's, whether it came with the head or after it.
    if (error || !isReadableCoding(view(parser.get()[http::field::transfer_encoding]))) {
        return {.kind = Next::Answer, .bodyRead = false};
    }
    if (!parser.is_done() && beast::iequals(parser.get()[http::field::expect], "100-continue")) {
        return {.kind = Next::GoOn};
    }
    return afterBody(parser, error);
}

Next afterBody(const Parser& parser, const beast::error_code& error) {
    if (parser.is_done()) {
        return {.kind = Next::Answer, .bodyRead = !hasTooLongTrailerLine(parser.get())};
    }
    // A body that came short, broken or too long is still answered, as a request that could not be read.
    return error ? Next{.kind = Next::Answer, .bodyRead = false} : Next{.kind = Next::Read};
}

HttpRequest requestOf(Parser& parser, bool bodyRead) {
    auto& head = parser.get();
    const auto [authority, target] = splitAbsolute(view(head.target()));
    return {.method = std::string(head.method_string()),
            .path = urlUnescape(target.substr(0, target.find('?'))),
            // The target's own host comes before the header's.
            .host = std::string(authority.empty() ? view(head[http::field::host]) : authority),
            .contentType = std::string(head[http::field::content_type]),
            .body = std::move(head.body().kept),
            .bodyRead = bodyRead};
}

std::unique_ptr<Response> responseOf(const std::string& method, int status, const std::string& type,
                                     const std::string& body) {
    auto response = std::make_unique<Response>(static_cast<http::status>(status), 11);
    // In the order that the server has always sent them.
    if (method == "HEAD") {
        response->set(http::field::accept_ranges, "bytes");
    }
    // One request to a connection: a client that sent another after it is told so.
    response->set(http::field::connection, "close");
    response->set(http::field::content_length, std::to_string(body.size()));
    if (!type.empty()) {
        response->set(http::field::content_type, type);
    }
    // A HEAD request is told the length of what it did not ask for.
    if (method != "HEAD") {
        response->body() = {body.data(), body.size()};
    }
    return response;
}

std::unique_ptr<http::response<http::empty_body>> goingOn() {
    return std::make_unique<http::response<http::empty_body>>(http::status::continue_, 11);
}

bool isAuthority(std::string_view host) {
    // A name of labels, or an address of IPv4, or one of IPv6 in brackets; and a port that can be.
    const auto closing = host.starts_with('[') ? host.find(']') : std::string_view::npos;
    const auto colon = host.find(':', closing == std::string_view::npos ? 0 : closing);
    const std::string_view name = host.substr(0, colon);
    bool known = false;
    if (closing != std::string_view::npos) {
        in6_addr parsed{};
        known = closing + 1 == name.size() &&
                ::inet_pton(AF_INET6, std::string(name.substr(1, closing - 1)).c_str(), &parsed) == 1;
    } else {
        known = isHostName(name);
    }
    if (!known || colon == std::string_view::npos) {
        return known;
    }
    return isPort(host.substr(colon + 1));
}

std::string clientOf(const boost::asio::ip::tcp::endpoint& remote) {
    const auto address = remote.address();
    if (address.is_v6() && !address.to_v6().is_v4_mapped()) {
        auto bytes = address.to_v6().to_bytes();
        std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
        return boost::asio::ip::address_v6(bytes).to_string() + "/64";
    }
    return address.is_v6()
               ? boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string()
               : address.to_string();
}

} // namespace vorbela::server::http_rules

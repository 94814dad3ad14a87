#pragma once

#include "server/HttpMessages.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/span_body.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// How the server reads a request and words its reply, apart from any connection.
namespace vorbela::server::http_rules {

using namespace std::chrono_literals;

/// A request must arrive whole within this, however it trickles in.
constexpr auto REQUEST_TIME = 5s;

/// Keeps the first bytes of a body and passes over the rest, so that a long one costs no memory.
struct KeptBody {
    struct value_type {
        std::string kept;
        std::size_t limit = 0;
        /// How many of the message's fields came in its head, counted as its body begins: those after them
        /// came in a chunked body's trailer.
        std::size_t headFields = SIZE_MAX;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>& head, value_type& body)
            : head_(head), body_(body) {}

        void init(const boost::optional<std::uint64_t>&, boost::beast::error_code& error) {
            body_.headFields = static_cast<std::size_t>(std::distance(head_.begin(), head_.end()));
            error = {};
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, boost::beast::error_code& error) {
            error = {};
            std::size_t count = 0;
            for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
                const std::size_t room = body_.limit - std::min(body_.limit, body_.kept.size());
                body_.kept.append(static_cast<const char*>(buffer.data()), std::min(room, buffer.size()));
                count += buffer.size();
            }
            return count;
        }

        void finish(boost::beast::error_code& error) { error = {}; }

    private:
        const boost::beast::http::fields& head_;
        value_type& body_;
    };
};

using Parser = boost::beast::http::request_parser<KeptBody>;
using Response = boost::beast::http::response<boost::beast::http::span_body<const char>>;

/// A parser that keeps `keptBytes` of the body, and the buffer that it reads from. The buffer holds no more
/// than a head may, so that what the parser must see whole, a head or a chunked body's trailer, is bounded.
void prepare(Parser& parser, boost::beast::flat_buffer& buffer, std::size_t keptBytes);

/// What a connection does once a read of its request has ended, in `error` or not.
struct Next {
    enum Kind {
        Read,
        /// The client left, ran out of time or broke the connection: no request came, and none is answered.
        Close,
        /// With `status`, before any handler sees the request: a head that is broken, too long, or in a
        /// version that the server does not speak.
        Refuse,
        /// The request came, and `bodyRead` tells whether its body could be read.
        Answer,
        /// The client waits to be told to go on before it sends its body.
        GoOn,
    };
    Kind kind;
    int status = 0;
    bool bodyRead = true;
};
/// What the buffer holds of a head. The parser sees it only once it is whole, so that it judges each head
/// whole, however it came.
enum class HeadBytes { Coming, Whole, TooLong };
/// Of the buffer's `unread` bytes, the last `fresh` have just come.
HeadBytes headIn(std::string_view unread, std::size_t fresh);
/// Lets the parser see what it can of a head that does not end within its bound, such as its request line,
/// for the refusal. The fault that the head ends in.
boost::beast::error_code refuseTooLong(Parser& parser, std::string_view unread);
/// While the head is still coming, and once it has come with what came after it. `unread` is what the parser
/// has not taken of the buffer.
Next afterHead(const Parser& parser, const boost::beast::error_code& error, std::string_view unread);
/// Once the head has come.
Next afterBody(const Parser& parser, const boost::beast::error_code& error);

/// The request as the handler sees it, its kept body moved out of the parser.
HttpRequest requestOf(Parser& parser, bool bodyRead);

/// The response to a request made with `method`. It points into `body`, which must outlive it.
std::unique_ptr<Response> responseOf(const std::string& method, int status, const std::string& type,
                                     const std::string& body);

/// Tells a client that waits before it sends its body to go on.
std::unique_ptr<boost::beast::http::response<boost::beast::http::empty_body>> goingOn();

/// True for a host as a client may name it in a header: a name or an address, with a port or without.
bool isAuthority(std::string_view host);

/// What is counted against one client. The addresses of IPv6 are handed out by the block, so a client holds
/// the whole block.
std::string clientOf(const boost::asio::ip::tcp::endpoint& remote);

} // namespace vorbela::server::http_rules

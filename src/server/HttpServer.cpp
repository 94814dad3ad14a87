#include "server/HttpServer.h"

#include "platform/data/Encoding.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>

#include <arpa/inet.h>

#include <array>
#include <list>
#include <thread>

namespace vorbela::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

/// A request must arrive whole within this, however it trickles in.
constexpr auto REQUEST_TIME = 5s;
/// A reader as slow as that still takes the largest reply, the question database, in this time.
constexpr auto REPLY_TIME = 60s;
/// Answering takes a worker; waiting for a request does not. Logins hash for a while, so there are more
/// workers than cores: the other requests go on beside them.
constexpr std::size_t WORKERS = 32;
/// Beyond this, a new connection closes the one that has waited longest for its client, so that a flood of
/// connections pushes out its own and not those that come between.
constexpr std::size_t MAX_CONNECTIONS = 256;
/// After running out of sockets, the server tries to accept again this soon.
constexpr auto ACCEPT_AGAIN = 100ms;

// What the server has always answered with 400 and 414.
constexpr std::size_t MAX_LINE_BYTES = 8192;
constexpr std::size_t MAX_TARGET_BYTES = 8192;
constexpr std::size_t MAX_HEADER_BYTES = 64 << 10;
/// An oversized body is read this far, or its sender would see a broken connection and not the refusal.
constexpr std::size_t MAX_BODY_BYTES = 16 << 20;

constexpr int BAD_REQUEST = 400;
constexpr int URI_TOO_LONG = 414;

constexpr std::array KNOWN_METHODS{"GET",     "HEAD",    "POST",  "PUT",  "DELETE",
                                   "CONNECT", "OPTIONS", "TRACE", "PATCH"};

/// Keeps the first bytes of a body and passes over the rest, so that a long one costs no memory.
struct KeptBody {
    struct value_type {
        std::string kept;
        std::size_t limit = 0;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>&, beast::error_code& error) { error = {}; }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, beast::error_code& error) {
            error = {};
            std::size_t count = 0;
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                const std::size_t room = body_.limit - std::min(body_.limit, body_.kept.size());
                body_.kept.append(static_cast<const char*>(buffer.data()), std::min(room, buffer.size()));
                count += buffer.size();
            }
            return count;
        }

        void finish(beast::error_code& error) { error = {}; }

    private:
        value_type& body_;
    };
};

using Parser = http::request_parser<KeptBody>;

class Session;

/// What the listener and its connections share.
struct Shared {
    Shared(std::size_t keptBytes, HttpServer::Handler handler)
        : keptBytes(keptBytes), handler(std::move(handler)) {}

    bool isFull() const { return waiting.size() + answering > MAX_CONNECTIONS; }

    std::size_t keptBytes;
    HttpServer::Handler handler;
    // Only the loop's thread touches these two.
    /// The connections that wait on their client, for its request or to take its reply, the longest first.
    std::list<Session*> waiting;
    /// The connections whose request a worker has.
    std::size_t answering = 0;
    asio::io_context io{1};
    asio::thread_pool workers{WORKERS};
};

std::string_view view(beast::string_view text) {
    return {text.data(), text.size()};
}

bool isKnownMethod(std::string_view method) {
    return std::ranges::find(KNOWN_METHODS, method) != KNOWN_METHODS.end();
}

/// The client left, ran out of time or broke the connection: no request came, and none is answered.
bool isGone(const beast::error_code& error) {
    return error == beast::error::timeout || error == http::error::end_of_stream ||
           error == http::error::partial_message ||
           error.category() != http::make_error_code(http::error::end_of_stream).category();
}

/// One connection, from its first byte to the reply.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Shared& shared) : stream_(std::move(socket)), shared_(shared) {
        parser_.header_limit(MAX_HEADER_BYTES);
        parser_.body_limit(MAX_BODY_BYTES);
        parser_.get().body().limit = shared.keptBytes;
    }

    void start() {
        wait();
        // One bound for the whole request, however it trickles in.
        stream_.expires_after(REQUEST_TIME);
        http::async_read_header(
            stream_, buffer_, parser_,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->headerRead(error); });
    }

    /// Makes room for another connection.
    void close() {
        stopWaiting();
        stream_.close();
    }

private:
    void wait() {
        if (!place_) {
            place_ = shared_.waiting.insert(shared_.waiting.end(), this);
        }
    }

    void stopWaiting() {
        if (place_) {
            shared_.waiting.erase(*place_);
            place_.reset();
        }
    }

    void headerRead(const beast::error_code& error) {
        if (error == http::error::header_limit) {
            const bool started = !parser_.get().method_string().empty();
            return reply(HttpReply{.status = started ? BAD_REQUEST : URI_TOO_LONG});
        }
        if (error && isGone(error)) {
            // Nothing to answer: the client went, or never said what it wanted.
            return reply(std::nullopt);
        }
        // These are the body's faults, and a body that cannot be read is still answered.
        if (error && error != http::error::bad_content_length &&
            error != http::error::bad_transfer_encoding && error != http::error::body_limit) {
            return reply(HttpReply{.status = BAD_REQUEST});
        }
        const auto& head = parser_.get();
        if (!isKnownMethod(view(head.method_string())) || head.target().size() > MAX_TARGET_BYTES) {
            return reply(
                HttpReply{.status = head.target().size() > MAX_TARGET_BYTES ? URI_TOO_LONG : BAD_REQUEST});
        }
        for (const auto& field : head) {
            if (field.name_string().size() + field.value().size() + 2 > MAX_LINE_BYTES) {
                return reply(HttpReply{.status = BAD_REQUEST});
            }
        }
        if (error) {
            return handle(false);
        }
        if (beast::iequals(head[http::field::expect], "100-continue")) {
            auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            return http::async_write(
                stream_, *going, [self = shared_from_this(), going](beast::error_code failed, std::size_t) {
                    failed ? self->reply(std::nullopt) : self->readBody();
                });
        }
        readBody();
    }

    void readBody() {
        if (parser_.is_done()) {
            return handle(true);
        }
        // A body that came short or broken is still answered, as a request that could not be read.
        http::async_read(
            stream_, buffer_, parser_,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->handle(!error); });
    }

    void handle(bool bodyRead) {
        auto& head = parser_.get();
        const std::string_view target = view(head.target());
        request_ = {.method = std::string(head.method_string()),
                    .path = urlUnescape(target.substr(0, target.find('?'))),
                    .host = std::string(head[http::field::host]),
                    .contentType = std::string(head[http::field::content_type]),
                    .body = std::move(head.body().kept),
                    .bodyRead = bodyRead};
        stopWaiting();
        ++shared_.answering;
        asio::post(shared_.workers, [self = shared_from_this()] {
            HttpReply answer = self->shared_.handler(self->request_);
            asio::post(self->stream_.get_executor(), [self, answer = std::move(answer)]() mutable {
                --self->shared_.answering;
                self->reply(std::move(answer));
            });
        });
    }

    void reply(std::optional<HttpReply> answer) {
        if (!answer) {
            stopWaiting();
            beast::error_code ignored;
            stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
            return;
        }
        wait();
        const auto status = static_cast<http::status>(answer->status);
        response_ = std::make_shared<http::response<http::string_body>>(status, 11);
        // In the order that the server has always sent them.
        if (request_.method == "HEAD") {
            response_->set(http::field::accept_ranges, "bytes");
        }
        response_->set(http::field::connection, "close");
        response_->set(http::field::content_length, std::to_string(answer->body.size()));
        if (!answer->type.empty()) {
            response_->set(http::field::content_type, answer->type);
        }
        // A HEAD request is told the length of what it did not ask for.
        if (request_.method != "HEAD") {
            response_->body() = std::move(answer->body);
        }
        stream_.expires_after(REPLY_TIME);
        http::async_write(stream_, *response_, [self = shared_from_this()](beast::error_code, std::size_t) {
            self->stopWaiting();
            beast::error_code ignored;
            self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    beast::tcp_stream stream_;
    Shared& shared_;
    beast::flat_buffer buffer_;
    Parser parser_;
    HttpRequest request_;
    std::shared_ptr<http::response<http::string_body>> response_;
    /// Where it stands among the waiting connections, while it is one.
    std::optional<std::list<Session*>::iterator> place_;
};

} // namespace

struct HttpServer::Running {
    Running(std::size_t keptBytes, Handler handler) : shared(keptBytes, std::move(handler)) {}

    ~Running() {
        shared.io.stop();
        if (loop.joinable()) {
            loop.join();
        }
        shared.workers.stop();
        shared.workers.join();
    }

    bool listen(const std::string& address, int port);
    void accept();

    Shared shared;
    tcp::acceptor acceptor{shared.io};
    asio::steady_timer pause{shared.io};
    std::thread loop;
};

bool HttpServer::Running::listen(const std::string& address, int port) {
    beast::error_code error;
    tcp::resolver resolver(shared.io);
    const auto found = resolver.resolve(address, std::to_string(port), tcp::resolver::passive, error);
    for (const auto& entry : found) {
        beast::error_code failed;
        acceptor.close(failed);
        // Another server on the same port is refused, but one that has just stopped is not waited for.
        if (!acceptor.open(entry.endpoint().protocol(), failed) &&
            !acceptor.set_option(tcp::acceptor::reuse_address(true), failed) &&
            !acceptor.bind(entry.endpoint(), failed) &&
            !acceptor.listen(asio::socket_base::max_listen_connections, failed)) {
            return true;
        }
    }
    return false;
}

void HttpServer::Running::accept() {
    acceptor.async_accept(shared.io, [this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of sockets, most likely: they come back as the silent connections run out of time.
            pause.expires_after(ACCEPT_AGAIN);
            return pause.async_wait([this](beast::error_code waited) {
                if (!waited) {
                    accept();
                }
            });
        }
        std::make_shared<Session>(std::move(socket), shared)->start();
        if (shared.isFull()) {
            shared.waiting.front()->close();
        }
        accept();
    });
}

Result<HttpServer> HttpServer::start(const std::string& address, int port, std::size_t keptBytes,
                                     Handler handler) {
    auto running = std::make_unique<Running>(keptBytes, std::move(handler));
    if (!running->listen(address, port)) {
        return Failure{fmt::format("cannot listen on {}, port {}", address, port)};
    }
    running->accept();
    running->loop = std::thread([&io = running->shared.io] { io.run(); });
    return HttpServer(std::move(running));
}

HttpServer::HttpServer(std::unique_ptr<Running> running) : running_(std::move(running)) {}
HttpServer::HttpServer(HttpServer&&) noexcept = default;
HttpServer& HttpServer::operator=(HttpServer&&) noexcept = default;
HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    beast::error_code ignored;
    return running_->acceptor.local_endpoint(ignored).port();
}

bool isAddress(const std::string& text) {
    // Written out, so that no name server is asked; "localhost" is the one name that every machine knows.
    // Only the four decimal parts of IPv4 count: the older forms, such as "0" for every interface or "127.1",
    // read as something other than what was meant.
    in6_addr parsed{};
    return ::inet_pton(AF_INET, text.c_str(), &parsed) == 1 ||
           ::inet_pton(AF_INET6, text.c_str(), &parsed) == 1 || text == "localhost";
}

} // namespace vorbela::server

#include "server/HttpServer.h"

#include "platform/core/Ascii.h"
#include "platform/data/Encoding.h"
#include "server/Faults.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>

#include <arpa/inet.h>

#include <array>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace vorbela::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A request must arrive whole within this, however it trickles in.
constexpr auto REQUEST_TIME = 5s;
/// A reader as slow as that still takes the largest reply, the question database, in this time.
constexpr auto REPLY_TIME = 60s;
/// Answering takes a worker; waiting for a request, or for something slow that the answer needs, does not.
/// The storage answers one request at a time, so these are mostly in line for it.
constexpr std::size_t WORKERS = 32;
/// The connections held at once. Beyond this, new ones wait to be accepted until one ends, or one that
/// has sent nothing for a while can be closed on the address that holds the most: a flood of connections
/// pushes out its own, and not those of another address or a request on its way.
constexpr std::size_t MAX_CONNECTIONS = 256;
/// A request that is still coming in and has sent nothing for this long may be closed to make room. A client
/// that sends its request at once is never that quiet.
constexpr auto QUIET = 250ms;
/// While every place is taken by connections that may not be closed, the server looks again this soon.
constexpr auto LOOK_AGAIN = 50ms;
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
constexpr int SERVER_ERROR = 500;
constexpr int UNAVAILABLE = 503;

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

/// Lets the threads that reply reach the loop for as long as it runs, and no longer.
struct Gate {
    std::mutex lock;
    /// Null once the server stops.
    asio::io_context* io = nullptr;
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

/// Faults of the body, found in the header: such a request is still answered, as one that could not be read.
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

/// What is counted against one client. The addresses of IPv6 are handed out by the block, so a client holds
/// the whole block.
std::string clientOf(const tcp::socket& socket) {
    beast::error_code error;
    const auto address = socket.remote_endpoint(error).address();
    if (error) {
        return {};
    }
    if (address.is_v6() && !address.to_v6().is_v4_mapped()) {
        auto bytes = address.to_v6().to_bytes();
        std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
        return asio::ip::address_v6(bytes).to_string() + "/64";
    }
    return address.is_v6() ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
                           : address.to_string();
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

/// The listener and its connections.
struct Listener {
    explicit Listener(std::size_t keptBytes) : keptBytes(keptBytes) {}
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    bool listen(const std::string& address, int port);
    void accept();
    void pauseFor(Steady::duration span);
    /// Closes one connection that may be closed, on the address that holds the most. False when there is
    /// none.
    bool makeRoom();
    void admit(tcp::socket socket);
    void left(Session& session);
    void run();

    std::size_t keptBytes;
    HttpServer::Handler handler;
    int port = 0;
    // Only the loop's thread touches these, and, once the loop has stopped, the destructor.
    /// The connections from each client, the oldest first.
    std::map<std::string, std::list<Session*>, std::less<>> clients;
    std::size_t connections = 0;
    /// True while an accept or a pause is under way.
    bool accepting = false;
    bool stopping = false;

    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer pause{io};
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::optional<asio::thread_pool> workers;
    /// The connections whose reply is being worked out, kept for as long as that takes. After the loop's
    /// context, so that they close before it goes.
    std::set<std::shared_ptr<Session>> answering;
    std::thread loop;
};

/// One connection, from its first byte to the reply.
class Session : public std::enable_shared_from_this<Session> {
public:
    using Place = std::list<Session*>::iterator;

    Session(tcp::socket socket, Listener& server, std::string client)
        : socket_(std::move(socket)), deadline_(server.io), server_(server), client_(std::move(client)) {
        parser_.header_limit(MAX_HEADER_BYTES);
        parser_.body_limit(MAX_BODY_BYTES);
        parser_.get().body().limit = server.keptBytes;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { server_.left(*this); }

    void start() {
        // One bound for the whole request, however it trickles in.
        expireAfter(REQUEST_TIME);
        read();
    }

    const std::string& client() const { return client_; }
    std::optional<Place>& place() { return place_; }

    /// Whether it may be closed to make room: its request is still coming in, and nothing came for a while.
    bool isQuiet(Steady::time_point now) const {
        beast::error_code error;
        return stage_ == Stage::Reading && !closed_ && now - lastHeard_ >= QUIET &&
               socket_.available(error) == 0 && !error;
    }

    /// Makes room for another connection.
    void close() {
        closed_ = true;
        server_.left(*this);
        deadline_.cancel();
        beast::error_code ignored;
        socket_.close(ignored);
    }

    /// Sends the reply that a worker worked out.
    void finish(HttpReply answer) {
        if (stage_ != Stage::Answering) {
            return;
        }
        const auto self = shared_from_this();
        server_.answering.erase(self);
        reply(std::move(answer));
    }

private:
    enum class Stage { Reading, Answering, Replying };

    /// Runs out of time after `span`, unless the deadline is cancelled first.
    void expireAfter(Steady::duration span) {
        deadline_.expires_after(span);
        deadline_.async_wait([weak = weak_from_this()](beast::error_code error) {
            if (const auto self = weak.lock(); self && !error) {
                self->outOfTime();
            }
        });
    }

    void read() {
        http::async_read_some(
            socket_, buffer_, parser_,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->heard(error); });
    }

    void heard(const beast::error_code& error) {
        lastHeard_ = Steady::now();
        if (closed_) {
            return;
        }
        if (!headRead_) {
            if (!error && !parser_.is_header_done()) {
                return read();
            }
            if (error == http::error::header_limit) {
                const bool started = !parser_.get().method_string().empty();
                return reply(HttpReply{.status = started ? BAD_REQUEST : URI_TOO_LONG});
            }
            if (error && isGone(error)) {
                // Nothing to answer: the client went, or never said what it wanted.
                return end();
            }
            if (error && !isBodyFault(error)) {
                return reply(HttpReply{.status = BAD_REQUEST});
            }
            headRead_ = true;
            if (const auto refusal = refusalOfHead()) {
                return reply(*refusal);
            }
            if (error || !isReadableCoding(view(parser_.get()[http::field::transfer_encoding]))) {
                return handle(false);
            }
            if (!parser_.is_done() && beast::iequals(parser_.get()[http::field::expect], "100-continue")) {
                return goOn();
            }
        }
        if (parser_.is_done()) {
            return handle(true);
        }
        if (error || late_) {
            // A body that came short or broken, or ran out of time, is still answered, as a request that
            // could not be read.
            return handle(false);
        }
        read();
    }

    std::optional<HttpReply> refusalOfHead() const {
        const auto& head = parser_.get();
        if (!isKnownMethod(view(head.method_string())) || head.target().size() > MAX_TARGET_BYTES) {
            return HttpReply{.status = head.target().size() > MAX_TARGET_BYTES ? URI_TOO_LONG : BAD_REQUEST};
        }
        for (const auto& field : head) {
            if (field.name_string().size() + field.value().size() + 2 > MAX_LINE_BYTES) {
                return HttpReply{.status = BAD_REQUEST};
            }
        }
        return std::nullopt;
    }

    /// Tells a client that waits before it sends its body to go on.
    void goOn() {
        auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        http::async_write(socket_, *going,
                          [self = shared_from_this(), going](beast::error_code failed, std::size_t) {
                              if (self->closed_) {
                                  return;
                              }
                              if (failed) {
                                  return self->end();
                              }
                              self->late_ ? self->handle(false) : self->read();
                          });
    }

    void outOfTime() {
        if (stage_ == Stage::Replying) {
            beast::error_code ignored;
            socket_.close(ignored);
        } else if (stage_ == Stage::Reading) {
            // A request whose head has come is answered, as one that could not be read; the read is only
            // stopped, so that the reply can still be written.
            late_ = true;
            beast::error_code ignored;
            headRead_ ? socket_.cancel(ignored) : socket_.close(ignored);
        }
    }

    void handle(bool bodyRead) {
        auto& head = parser_.get();
        const auto [authority, target] = splitAbsolute(view(head.target()));
        method_ = std::string(head.method_string());
        HttpRequest request{.method = method_,
                            .path = urlUnescape(target.substr(0, target.find('?'))),
                            // The target's own host comes before the header's.
                            .host =
                                std::string(authority.empty() ? view(head[http::field::host]) : authority),
                            .contentType = std::string(head[http::field::content_type]),
                            .body = std::move(head.body().kept),
                            .bodyRead = bodyRead};
        stage_ = Stage::Answering;
        deadline_.cancel();
        auto replier = HttpReplier(std::make_shared<HttpReplier::Way>(weak_from_this(), server_.gate));
        asio::post(*server_.workers,
                   [&server = server_, request = std::move(request), replier = std::move(replier)] {
                       try {
                           server.handler(request, replier);
                       } catch (...) {
                           logFault("answering " + request.path, std::current_exception());
                           replier(HttpReply{.status = SERVER_ERROR});
                       }
                   });
        server_.answering.insert(shared_from_this());
    }

    void reply(HttpReply answer) {
        stage_ = Stage::Replying;
        const auto status = static_cast<http::status>(answer.status);
        sent_ = answer.sharedBody ? std::move(answer.sharedBody)
                                  : std::make_shared<const std::string>(std::move(answer.body));
        response_ = std::make_shared<http::response<http::span_body<const char>>>(status, 11);
        // In the order that the server has always sent them.
        if (method_ == "HEAD") {
            response_->set(http::field::accept_ranges, "bytes");
        }
        response_->set(http::field::connection, "close");
        response_->set(http::field::content_length, std::to_string(sent_->size()));
        if (!answer.type.empty()) {
            response_->set(http::field::content_type, answer.type);
        }
        // A HEAD request is told the length of what it did not ask for.
        if (method_ != "HEAD") {
            response_->body() = {sent_->data(), sent_->size()};
        }
        expireAfter(REPLY_TIME);
        http::async_write(socket_, *response_, [self = shared_from_this()](beast::error_code, std::size_t) {
            self->deadline_.cancel();
            beast::error_code ignored;
            self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    void end() {
        deadline_.cancel();
        beast::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
    }

    tcp::socket socket_;
    asio::steady_timer deadline_;
    Listener& server_;
    std::string client_;
    beast::flat_buffer buffer_;
    Parser parser_;
    Stage stage_ = Stage::Reading;
    bool headRead_ = false;
    bool closed_ = false;
    /// Out of time: what is still coming is not waited for.
    bool late_ = false;
    Steady::time_point lastHeard_ = Steady::now();
    /// Of the request, which the reply needs.
    std::string method_;
    /// What the response's body points into, for as long as it is being written.
    std::shared_ptr<const std::string> sent_;
    std::shared_ptr<http::response<http::span_body<const char>>> response_;
    /// Where it stands among its client's connections, until it leaves.
    std::optional<Place> place_;
};

} // namespace

struct HttpServer::Running : Listener {
    using Listener::Listener;
};

struct HttpReplier::Way {
    Way(std::weak_ptr<Session> session, std::shared_ptr<Gate> gate)
        : session(std::move(session)), gate(std::move(gate)) {}
    Way(const Way&) = delete;
    Way& operator=(const Way&) = delete;

    ~Way() {
        try {
            send(HttpReply{.status = UNAVAILABLE});
        } catch (...) {
            // Out of memory even for that: the connection goes when the server stops.
        }
    }

    void send(HttpReply reply) {
        if (sent.exchange(true)) {
            return;
        }
        const std::scoped_lock lock(gate->lock);
        if (gate->io != nullptr) {
            asio::post(*gate->io, [session = session, reply = std::move(reply)]() mutable {
                if (const auto connection = session.lock()) {
                    connection->finish(std::move(reply));
                }
            });
        }
    }

    std::weak_ptr<Session> session;
    std::shared_ptr<Gate> gate;
    std::atomic<bool> sent = false;
};

void HttpReplier::operator()(HttpReply reply) const {
    way_->send(std::move(reply));
}

Listener::~Listener() {
    {
        const std::scoped_lock lock(gate->lock);
        gate->io = nullptr;
    }
    stopping = true;
    io.stop();
    if (loop.joinable()) {
        loop.join();
    }
    if (workers) {
        workers->stop();
        workers->join();
    }
}

bool Listener::listen(const std::string& address, int port) {
    beast::error_code error;
    tcp::resolver resolver(io);
    const auto found = resolver.resolve(address, std::to_string(port), tcp::resolver::passive, error);
    for (const auto& entry : found) {
        beast::error_code failed;
        acceptor.close(failed);
        // Another server on the same port is refused, but one that has just stopped is not waited for.
        if (!acceptor.open(entry.endpoint().protocol(), failed) &&
            !acceptor.set_option(tcp::acceptor::reuse_address(true), failed) &&
            !acceptor.bind(entry.endpoint(), failed) &&
            !acceptor.listen(asio::socket_base::max_listen_connections, failed)) {
            this->port = acceptor.local_endpoint(failed).port();
            return !failed;
        }
    }
    return false;
}

void Listener::accept() {
    if (connections >= MAX_CONNECTIONS && !makeRoom()) {
        // The new connections wait in the listen queue, where the system holds them whole.
        return pauseFor(LOOK_AGAIN);
    }
    accepting = true;
    acceptor.async_accept(io, [this](beast::error_code error, tcp::socket socket) {
        accepting = false;
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of sockets, most likely: they come back as connections end.
            return pauseFor(ACCEPT_AGAIN);
        }
        admit(std::move(socket));
        accept();
    });
}

void Listener::pauseFor(Steady::duration span) {
    accepting = true;
    pause.expires_after(span);
    pause.async_wait([this](beast::error_code) {
        accepting = false;
        accept();
    });
}

bool Listener::makeRoom() {
    const auto now = Steady::now();
    std::size_t most = 0;
    for (const auto& [client, held] : clients) {
        most = std::max(most, held.size());
    }
    for (const auto& [client, held] : clients) {
        if (held.size() != most) {
            continue;
        }
        for (Session* session : held) {
            if (session->isQuiet(now)) {
                session->close();
                return true;
            }
        }
    }
    return false;
}

void Listener::admit(tcp::socket socket) {
    std::string client = clientOf(socket);
    auto session = std::make_shared<Session>(std::move(socket), *this, client);
    auto& held = clients[client];
    session->place() = held.insert(held.end(), session.get());
    ++connections;
    session->start();
}

void Listener::left(Session& session) {
    auto& place = session.place();
    if (!place) {
        return;
    }
    const auto held = clients.find(session.client());
    held->second.erase(*place);
    if (held->second.empty()) {
        clients.erase(held);
    }
    place.reset();
    --connections;
    // A connection that ends makes room at once for one that waits.
    if (accepting && !stopping) {
        pause.cancel();
    }
}

void Listener::run() {
    for (;;) {
        try {
            io.run();
            return;
        } catch (...) {
            // What failed took its own connection with it; the others, and the listener, go on.
            logFault("serving a connection", std::current_exception());
            if (!accepting) {
                accept();
            }
        }
    }
}

Result<HttpServer> HttpServer::listen(const std::string& address, int port, std::size_t keptBytes) {
    auto running = std::make_unique<Running>(keptBytes);
    if (!running->listen(address, port)) {
        return Failure{fmt::format("cannot listen on {}, port {}", address, port)};
    }
    return HttpServer(std::move(running));
}

std::optional<Failure> HttpServer::serve(Handler handler) {
    running_->handler = std::move(handler);
    try {
        running_->workers.emplace(WORKERS);
        {
            const std::scoped_lock lock(running_->gate->lock);
            running_->gate->io = &running_->io;
        }
        running_->accept();
        running_->loop = std::thread([running = running_.get()] { running->run(); });
    } catch (const std::system_error& error) {
        return Failure{fmt::format("cannot start the server's threads: {}", error.what())};
    }
    return std::nullopt;
}

HttpServer::HttpServer(std::unique_ptr<Running> running) : running_(std::move(running)) {}
HttpServer::HttpServer(HttpServer&&) noexcept = default;
HttpServer& HttpServer::operator=(HttpServer&&) noexcept = default;
HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return running_->port;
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

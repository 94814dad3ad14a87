#include "server/Connection.h"

#include "server/Faults.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <sys/ioctl.h>

#include <atomic>

namespace vorbela::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using http_rules::Next;

/// A reader that takes less than `STALL_BYTES` of its reply in `STALL` has stalled it: a few bytes now and
/// then, as the system makes room in a full buffer, are no reading. One on a slow link takes tens of KB a
/// second.
constexpr auto STALL = 1s;
constexpr std::size_t STALL_BYTES = 4 << 10;
/// A reply whose reader takes nothing of it for this long is cut off: each send has this long, however long
/// the whole reply takes.
constexpr auto SEND_TIME = 10s;
/// What a client sends after its reply is read this much at a time, and no sooner again than this, so that
/// one that pours bytes costs little.
constexpr std::size_t DRAINED_BYTES = 16 << 10;
constexpr auto DRAIN_PAUSE = 25ms;
constexpr std::size_t HEAD_READ_BYTES = 64 << 10;
constexpr std::size_t WRITTEN_AT_ONCE = 64 << 10;
constexpr int SEND_BUFFER_BYTES = 256 << 10;

constexpr int SERVER_ERROR = 500;
constexpr int UNAVAILABLE = 503;

} // namespace

/// One request's reply, shared by the copies of its replier: it holds the connection until it is sent.
struct HttpReplier::Reply {
    explicit Reply(std::shared_ptr<Connection> connection) : connection(std::move(connection)) {}
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    ~Reply() {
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
        asio::post(connection->socketExecutor(),
                   [connection = connection, reply = std::move(reply)]() mutable {
                       connection->answer(std::move(reply));
                   });
    }

    const std::shared_ptr<Connection> connection;
    std::atomic<bool> sent = false;
};

void HttpReplier::operator()(HttpReply reply) const {
    reply_->send(std::move(reply));
}

Connection::Connection(asio::ip::tcp::socket socket, Places& places, std::string client)
    : socket_(std::move(socket)),
      deadline_(socket_.get_executor()),
      resting_(socket_.get_executor()),
      places_(places),
      client_(std::move(client)) {
    http_rules::prepare(parser_, buffer_, places.keptBytes());
}

Connection::~Connection() {
    places_.left(*this);
}

void Connection::start() {
    beast::error_code ignored;
    socket_.non_blocking(true, ignored);
    // What the system holds of a reply for a reader that does not take it is bounded, and so is the time that
    // putting it there takes from everyone else.
    socket_.set_option(asio::socket_base::send_buffer_size(SEND_BUFFER_BYTES), ignored);
    // One bound for the whole request, however it trickles in.
    expireAfter(http_rules::REQUEST_TIME);
    read();
}

std::optional<Connection::Standing> Connection::standing(Steady::time_point now) {
    beast::error_code error;
    switch (state_) {
    case State::Head:
    case State::Body: {
        // A head that has not come whole waits in the buffer.
        const std::size_t progress = received_ + buffer_.size();
        const bool coming = socket_.available(error) > 0 || error;
        return Standing{coming ? Standing::Coming : Standing::Stuck, progress};
    }
    case State::Overdue:
    case State::Answering: return Standing{Standing::TakenIn, received_};
    case State::Writing:
    case State::Draining: {
        const std::size_t taken = delivered();
        if (taken >= delivered_ + STALL_BYTES) {
            delivered_ = taken;
            lastDelivery_ = now;
        }
        const bool whole = state_ == State::Draining && taken == written_;
        const bool reading = !whole && now - lastDelivery_ < STALL;
        return Standing{reading ? Standing::Reading : Standing::Stuck, received_ + taken};
    }
    case State::Closed: return std::nullopt;
    }
    return std::nullopt;
}

asio::any_io_executor Connection::socketExecutor() {
    return socket_.get_executor();
}

void Connection::read() {
    const auto readNow = [self = shared_from_this()](beast::error_code error) {
        std::size_t bytes = 0;
        if (!error) {
            bytes = self->state_ == State::Head
                        ? self->readHead(error)
                        : http::read_some(self->socket_, self->buffer_, self->parser_, error);
            if (error == asio::error::would_block) {
                error = {};
            }
        }
        self->haveRead(error, bytes);
    };
    // Read once the bytes are there, and not by the loop beforehand: until then they count as unread, and the
    // admission sees that they are on their way. The parser takes all that it can of what it is given, so
    // what stays in the buffer waits for more.
    socket_.async_wait(asio::ip::tcp::socket::wait_read, readNow);
}

std::size_t Connection::readHead(beast::error_code& error) {
    // All that has come, as the parser would read it.
    for (;;) {
        const std::size_t fresh =
            socket_.read_some(buffer_.prepare(beast::read_size(buffer_, HEAD_READ_BYTES)), error);
        buffer_.commit(fresh);
        if (error) {
            return 0;
        }
        const auto bytes = buffer_.cdata();
        const std::string_view unread(static_cast<const char*>(bytes.data()), bytes.size());
        switch (http_rules::headIn(unread, fresh)) {
        case http_rules::HeadBytes::Coming: break;
        case http_rules::HeadBytes::TooLong: error = http_rules::refuseTooLong(parser_, unread); return 0;
        // The parser takes the head whole, and goes on into the body as far as it has come.
        case http_rules::HeadBytes::Whole: return http::read_some(socket_, buffer_, parser_, error);
        }
    }
}

void Connection::haveRead(const beast::error_code& error, std::size_t bytes) {
    received_ += bytes;
    switch (state_) {
    case State::Head: {
        const auto unread = buffer_.cdata();
        return go(
            http_rules::afterHead(parser_, error, {static_cast<const char*>(unread.data()), unread.size()}));
    }
    case State::Body: return go(http_rules::afterBody(parser_, error));
    case State::Overdue: {
        const Next next = http_rules::afterBody(parser_, error);
        return take(next.kind == Next::Answer && next.bodyRead);
    }
    default: return;
    }
}

void Connection::go(const Next& next) {
    if (state_ == State::Head && parser_.is_header_done()) {
        state_ = State::Body;
    }
    switch (next.kind) {
    case Next::Read: read(); return places_.mayGiveWay();
    case Next::Close: return close();
    case Next::Refuse: return refuse(next.status);
    case Next::Answer: return take(next.bodyRead);
    case Next::GoOn: return goOn();
    }
}

void Connection::goOn() {
    auto going = http_rules::goingOn();
    auto& message = *going;
    http::async_write(
        socket_, message,
        [self = shared_from_this(), going = std::move(going)](beast::error_code error, std::size_t) {
            if (self->state_ == State::Overdue) {
                return self->take(false);
            }
            if (self->state_ != State::Body) {
                return;
            }
            error ? self->close() : self->read();
        });
}

void Connection::take(bool bodyRead) {
    state_ = State::Answering;
    deadline_.cancel();
    const HttpRequest request = http_rules::requestOf(parser_, bodyRead);
    method_ = request.method;
    const HttpReplier reply(std::make_shared<HttpReplier::Reply>(shared_from_this()));
    try {
        places_.handler()(request, reply);
    } catch (...) {
        logFault("answering " + request.path, std::current_exception());
        reply(HttpReply{.status = SERVER_ERROR});
    }
}

void Connection::turnAway() {
    if (state_ != State::Head && state_ != State::Body) {
        return;
    }
    beast::error_code ignored;
    socket_.cancel(ignored);
    refuse(UNAVAILABLE);
}

bool Connection::hasDelivered() {
    return state_ == State::Draining && unsent() == 0;
}

std::optional<std::size_t> Connection::unsent() {
    int count = 0;
    if (::ioctl(socket_.native_handle(), TIOCOUTQ, &count) != 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(count);
}

std::size_t Connection::delivered() {
    // When the system cannot say, nothing counts as taken.
    return written_ - std::min(written_, unsent().value_or(written_));
}

void Connection::refuse(int status) {
    state_ = State::Answering;
    answer(HttpReply{.status = status});
}

void Connection::answer(HttpReply reply) {
    if (state_ != State::Answering) {
        return;
    }
    body_ = reply.sharedBody ? std::move(reply.sharedBody)
                             : std::make_shared<const std::string>(std::move(reply.body));
    response_ = http_rules::responseOf(method_, reply.status, reply.type, *body_);
    serializer_.emplace(*response_);
    // A large reply goes out a piece at a time, so that the others' turns come between.
    serializer_->limit(WRITTEN_AT_ONCE);
    state_ = State::Writing;
    lastDelivery_ = Steady::now();
    expireAfter(SEND_TIME);
    write();
}

void Connection::write() {
    http::async_write_some(socket_, *serializer_,
                           [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                               self->written_ += bytes;
                               if (self->state_ != State::Writing) {
                                   return;
                               }
                               if (error) {
                                   return self->close();
                               }
                               if (!self->serializer_->is_done()) {
                                   return self->write();
                               }
                               beast::error_code ignored;
                               self->socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
                               self->state_ = State::Draining;
                               self->drain();
                           });
}

void Connection::drain() {
    buffer_.clear();
    socket_.async_read_some(buffer_.prepare(DRAINED_BYTES),
                            [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                if (self->state_ != State::Draining) {
                                    return;
                                }
                                // The client has closed, or gone: the reply has reached it, or never will.
                                if (error) {
                                    return self->close();
                                }
                                if (bytes < DRAINED_BYTES) {
                                    return self->drain();
                                }
                                self->resting_.expires_after(DRAIN_PAUSE);
                                self->resting_.async_wait([self](beast::error_code cancelled) {
                                    if (!cancelled && self->state_ == State::Draining) {
                                        self->drain();
                                    }
                                });
                            });
}

void Connection::close() {
    if (state_ == State::Closed) {
        return;
    }
    // A reply cut off before the system had all of it ends in a reset, never as if it were whole.
    beast::error_code ignored;
    if (state_ == State::Writing) {
        socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    }
    state_ = State::Closed;
    places_.left(*this);
    deadline_.cancel();
    resting_.cancel();
    socket_.close(ignored);
}

void Connection::expireAfter(Steady::duration span) {
    deadline_.expires_after(span);
    deadline_.async_wait([self = shared_from_this()](beast::error_code error) {
        // A deadline that was moved on meanwhile may still report the old one.
        if (!error && self->deadline_.expiry() <= Steady::now()) {
            self->expire();
        }
    });
}

void Connection::expire() {
    beast::error_code ignored;
    switch (state_) {
    case State::Body:
        // The head has come, so the request is answered, as one that could not be read; the read is only
        // stopped, so that the reply can still be written.
        state_ = State::Overdue;
        socket_.cancel(ignored);
        return;
    case State::Head: return close();
    case State::Writing:
    case State::Draining: {
        // A reader that has taken some of the reply in that time has as long again, to take more of it or,
        // once it has the whole, to close.
        const std::size_t taken = delivered();
        if (taken > deliveredByDeadline_) {
            deliveredByDeadline_ = taken;
            return expireAfter(SEND_TIME);
        }
        return close();
    }
    default: return;
    }
}

} // namespace vorbela::server

#include "server/Listener.h"

#include "server/Faults.h"

#include <boost/asio/post.hpp>

#include <future>

namespace vorbela::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The connections held at once. Beyond this, new ones wait in the listen queue, where the system holds them
/// whole, until a place is free or made.
constexpr std::size_t MAX_CONNECTIONS = 256;
/// No connection gives way sooner than this after it came: a client has that long to send its request. Longer
/// when every client holds one place, and each could be a friend who pauses.
constexpr auto FIRST_MOMENTS = 250ms;
constexpr auto FIRST_MOMENTS_OF_ONE = 500ms;
/// While a connection waits and no place can be made, the server looks again this soon.
constexpr auto LOOK_AGAIN = 50ms;
/// After running out of sockets, the server tries to accept again this soon.
constexpr auto ACCEPT_AGAIN = 100ms;
/// Once the server stops, what it took in has this long to be answered.
constexpr auto LAST_CALL = 5s;

} // namespace

Listener::Listener(std::size_t keptBytes) : keptBytes_(keptBytes) {}

Listener::~Listener() {
    if (thread_.joinable()) {
        stop();
        finish();
    }
}

bool Listener::listen(const std::string& address, int port) {
    beast::error_code error;
    tcp::resolver resolver(io_);
    const auto found = resolver.resolve(address, std::to_string(port), tcp::resolver::passive, error);
    for (const auto& entry : found) {
        beast::error_code failed;
        acceptor_.close(failed);
        // Another server on the same port is refused, but one that has just stopped is not waited for.
        if (!acceptor_.open(entry.endpoint().protocol(), failed) &&
            !acceptor_.set_option(tcp::acceptor::reuse_address(true), failed) &&
            !acceptor_.bind(entry.endpoint(), failed) &&
            !acceptor_.listen(asio::socket_base::max_listen_connections, failed)) {
            port_ = acceptor_.local_endpoint(failed).port();
            return !failed;
        }
    }
    return false;
}

void Listener::serve(HttpHandler handler) {
    handler_ = std::move(handler);
    takeNext();
    thread_ = std::thread([this] { run(); });
}

void Listener::stop() {
    if (!thread_.joinable()) {
        beast::error_code ignored;
        acceptor_.close(ignored);
        return;
    }
    std::promise<void> stopped;
    asio::post(io_, [this, &stopped] {
        taking_ = Taking::Stopped;
        lookAgain_.cancel();
        // What still waits to be accepted, and what has not come whole, is told that it cannot be answered
        // now.
        beast::error_code error;
        acceptor_.non_blocking(true, error);
        while (!error) {
            tcp::socket socket(io_);
            acceptor_.accept(socket, error);
            if (!error) {
                admit(std::move(socket));
            }
        }
        acceptor_.close(error);
        for (Connection* connection : connections()) {
            connection->turnAway();
        }
        stopped.set_value();
    });
    stopped.get_future().wait();
}

void Listener::finish() {
    if (!thread_.joinable()) {
        return;
    }
    asio::post(io_, [this] { callLast(Steady::now() + LAST_CALL); });
    working_.reset();
    thread_.join();
}

void Listener::callLast(Steady::time_point end) {
    // A reply that the client has whole needs its connection no longer, even if the client keeps it open.
    const bool over = Steady::now() >= end;
    for (Connection* connection : connections()) {
        if (over || connection->hasDelivered()) {
            connection->close();
        }
    }
    if (held_ > 0) {
        lastCall_.expires_after(LOOK_AGAIN);
        lastCall_.async_wait([this, end](beast::error_code error) {
            if (!error) {
                callLast(end);
            }
        });
    }
}

void Listener::mayGiveWay() {
    if (taking_ == Taking::Waiting) {
        lookAgain_.cancel();
    }
}

void Listener::left(Connection& connection) {
    auto& place = connection.place();
    if (!place) {
        return;
    }
    const auto held = clients_.find(connection.client());
    held->second.erase(*place);
    if (held->second.empty()) {
        clients_.erase(held);
    }
    place.reset();
    --held_;
    if (taking_ == Taking::Waiting) {
        lookAgain_.cancel();
    }
    if (taking_ == Taking::Stopped && held_ == 0) {
        lastCall_.cancel();
    }
}

void Listener::takeNext() {
    if (taking_ == Taking::Stopped) {
        return;
    }
    if (held_ < MAX_CONNECTIONS) {
        taking_ = Taking::Accepting;
        acceptor_.async_accept(io_, [this](beast::error_code error, tcp::socket socket) {
            if (taking_ == Taking::Stopped && !error) {
                // Accepted just as the server stopped.
                return admit(std::move(socket)).turnAway();
            }
            if (taking_ != Taking::Accepting) {
                return;
            }
            taking_ = Taking::Idle;
            if (error) {
                // Out of sockets, most likely: they come back as connections end.
                return waitFor(ACCEPT_AGAIN);
            }
            admit(std::move(socket));
            takeNext();
        });
        return;
    }
    taking_ = Taking::Watching;
    acceptor_.async_wait(tcp::acceptor::wait_read, [this](beast::error_code error) {
        if (taking_ != Taking::Watching) {
            return;
        }
        taking_ = Taking::Idle;
        error ? waitFor(ACCEPT_AGAIN) : makeRoomForOneThatWaits();
    });
}

void Listener::makeRoomForOneThatWaits() {
    if (held_ < MAX_CONNECTIONS || giveWay()) {
        return takeNext();
    }
    waitFor(LOOK_AGAIN);
}

void Listener::waitFor(Steady::duration span) {
    taking_ = Taking::Waiting;
    lookAgain_.expires_after(span);
    // Cut short when a connection leaves or could give way.
    lookAgain_.async_wait([this](beast::error_code) {
        if (taking_ == Taking::Waiting) {
            taking_ = Taking::Idle;
            makeRoomForOneThatWaits();
        }
    });
}

bool Listener::giveWay() {
    const auto now = Steady::now();
    std::size_t most = 0;
    for (const auto& [client, held] : clients_) {
        most = std::max(most, held.size());
    }
    // A connection in its first moments does not give way. When every client holds one place, none gives way
    // while the one that has made the least progress is in its first moments, as that could be a friend who
    // pauses, and the others friends too.
    const bool oneEach = most == 1;
    const auto firstMoments = oneEach ? FIRST_MOMENTS_OF_ONE : FIRST_MOMENTS;
    Connection* chosen = nullptr;
    std::size_t least = 0;
    for (const auto& [client, held] : clients_) {
        if (held.size() != most) {
            continue;
        }
        for (Connection* connection : held) {
            if (!oneEach && now - connection->opened() < firstMoments) {
                continue;
            }
            const auto progress = connection->progressIfStuck(now);
            if (progress && (!chosen || *progress < least ||
                             (*progress == least && connection->opened() < chosen->opened()))) {
                chosen = connection;
                least = *progress;
            }
            // The oldest come first: none after it in this client's list does better.
            if (progress == 0) {
                break;
            }
        }
    }
    if (chosen == nullptr || now - chosen->opened() < firstMoments) {
        return false;
    }
    chosen->close();
    return true;
}

Connection& Listener::admit(tcp::socket socket) {
    beast::error_code error;
    const auto remote = socket.remote_endpoint(error);
    std::string client = error ? std::string() : http_rules::clientOf(remote);
    auto connection = std::make_shared<Connection>(std::move(socket), *this, client);
    auto& held = clients_[client];
    connection->place() = held.insert(held.end(), connection.get());
    ++held_;
    connection->start();
    return *connection;
}

std::vector<Connection*> Listener::connections() const {
    // Each is kept by what it waits for until that reports, so none of them goes before the caller is done.
    std::vector<Connection*> all;
    all.reserve(held_);
    for (const auto& [client, held] : clients_) {
        all.insert(all.end(), held.begin(), held.end());
    }
    return all;
}

void Listener::run() {
    for (;;) {
        try {
            io_.run();
            return;
        } catch (...) {
            // What failed took its own connection with it; the others, and the listener, go on.
            logFault("serving a connection", std::current_exception());
            if (taking_ == Taking::Idle) {
                takeNext();
            }
        }
    }
}

} // namespace vorbela::server

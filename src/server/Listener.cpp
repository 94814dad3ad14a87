#include "server/Listener.h"

#include "server/Faults.h"

#include <boost/asio/post.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <future>

namespace vorbela::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The most connections held at once, whatever the descriptors allow. Beyond the places, new ones wait in the
/// listen queue, where the system holds them whole, until a place is free or made.
constexpr std::size_t MOST_PLACES = 1 << 14;
/// Of the process's descriptors, what the rest of it keeps: files, databases, and the game's own connections.
constexpr std::size_t KEPT_DESCRIPTORS_SHARE = 4;
constexpr std::size_t FEWEST_PLACES = 64;
/// A client that holds more than this share of the places, while a connection waits, gives way first.
constexpr std::size_t PLACES_PER_SHARE = 16;
constexpr std::size_t SMALLEST_SHARE = 4;
/// Otherwise no connection gives way sooner than this after it came: a client has that long to send its
/// request, and a friend may pause.
constexpr auto FIRST_MOMENTS = 500ms;
/// While a connection waits and no place can be made, the server looks again this soon, and, as connections
/// move, no sooner than the second.
constexpr auto LOOK_AGAIN = 50ms;
constexpr auto LOOK_AGAIN_AT_ONCE = 5ms;
/// After running out of sockets, the server tries to accept again this soon.
constexpr auto ACCEPT_AGAIN = 100ms;
/// Once the server stops, what it took in has this long to be answered.
constexpr auto LAST_CALL = 5s;

/// As many as the process's descriptors allow, with their bound raised as far as it goes.
std::size_t allowedPlaces() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0) {
        return FEWEST_PLACES;
    }
    if (descriptors.rlim_cur < descriptors.rlim_max) {
        rlimit raised = descriptors;
        raised.rlim_cur = descriptors.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            descriptors = raised;
        }
    }
    const auto all = static_cast<std::size_t>(std::min<rlim_t>(descriptors.rlim_cur, MOST_PLACES * 2));
    return std::clamp(all - all / KEPT_DESCRIPTORS_SHARE, FEWEST_PLACES, MOST_PLACES);
}

/// Of a client that holds more than its share, whatever its connections do and however young they are: the
/// one that has done the least, that is stuck, or else that has moved the fewest bytes, and of those the
/// youngest, so that what it had before the flood keeps its place.
Connection* readiestOf(const std::list<Connection*>& held, Steady::time_point now) {
    Connection* chosen = nullptr;
    std::optional<Connection::Standing> least;
    for (auto at = held.rbegin(); at != held.rend(); ++at) {
        const auto standing = (*at)->standing(now);
        if (standing && (!least || *standing < *least)) {
            chosen = *at;
            least = standing;
        }
        // From the youngest, none after a stuck one that has moved nothing does better.
        if (least && least->rank == Connection::Standing::Stuck && least->progress == 0) {
            break;
        }
    }
    return chosen;
}

/// Of every client: the stuck one that has moved the fewest bytes, of those past their first moments, and of
/// those the oldest.
Connection* leastStuck(const std::map<std::string, std::list<Connection*>, std::less<>>& clients,
                       Steady::time_point now) {
    Connection* chosen = nullptr;
    std::size_t least = 0;
    for (const auto& [client, held] : clients) {
        for (Connection* connection : held) {
            // The oldest come first.
            if (now - connection->opened() < FIRST_MOMENTS) {
                break;
            }
            const auto standing = connection->standing(now);
            if (!standing || standing->rank != Connection::Standing::Stuck) {
                continue;
            }
            if (!chosen || standing->progress < least ||
                (standing->progress == least && connection->opened() < chosen->opened())) {
                least = standing->progress;
                chosen = connection;
            }
            if (standing->progress == 0) {
                break;
            }
        }
    }
    return chosen;
}

} // namespace

Listener::Listener(std::size_t keptBytes, std::size_t places)
    : keptBytes_(keptBytes),
      places_(places > 0 ? places : allowedPlaces()),
      share_(std::max(places_ / PLACES_PER_SHARE, SMALLEST_SHARE)) {}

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
    // Each look goes over every connection: not for each byte that comes.
    if (taking_ == Taking::Waiting && Steady::now() - lastLook_ >= LOOK_AGAIN_AT_ONCE) {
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
    if (held_ < places_) {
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
    if (held_ < places_ || giveWay()) {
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
    lastLook_ = now;
    const std::list<Connection*>* most = nullptr;
    for (const auto& [client, held] : clients_) {
        if (most == nullptr || held.size() > most->size()) {
            most = &held;
        }
    }
    Connection* chosen =
        most != nullptr && most->size() > share_ ? readiestOf(*most, now) : leastStuck(clients_, now);
    if (chosen == nullptr) {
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

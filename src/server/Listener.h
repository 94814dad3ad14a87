#pragma once

#include "server/Connection.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <map>
#include <thread>
#include <vector>

namespace vorbela::server {

/// Takes connections in on a thread of its own, which also runs every connection, and decides who holds the
/// places.
///
/// Admission: while connections wait and every place is taken, the client that holds the most places gives
/// up the one that has made the least progress (the fewest bytes moved, and of those the oldest): a request
/// not yet whole, or a reply that its reader has stalled. A request that was taken in is always answered. A
/// client is an address, or an IPv6 block of 64 bits. The one that would give way waits out its first
/// moments, so that a client has time to send its request.
class Listener final : public Places {
public:
    explicit Listener(std::size_t keptBytes);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    /// Stops and finishes, if that was not done.
    ~Listener();

    /// False when it cannot listen there.
    bool listen(const std::string& address, int port);
    int port() const { return port_; }
    /// Starts taking connections, once. Throws, as a thread does, when the thread cannot be started.
    void serve(HttpHandler handler);
    /// Takes no more connections: those that wait to be accepted, and those whose request has not come whole,
    /// are refused as requests that cannot be answered now. What was taken in is still answered. Returns once
    /// that is done.
    void stop();
    /// Once stopped: waits for the connections to end, up to a bound, closes what is left, and ends the
    /// thread.
    void finish();

private:
    /// What the listener does about the next connection.
    enum class Taking {
        /// Nothing is under way: only before the start, and after a fault that broke off what was.
        Idle,
        /// Accepting one, as a place is free.
        Accepting,
        /// Every place is taken; waiting for a connection to come.
        Watching,
        /// A connection waits, and no place can be made for it yet: looked at again when a connection leaves
        /// or could give way, and after a while, as time alone can stall a reply or end the first moments.
        Waiting,
        Stopped,
    };

    const HttpHandler& handler() const override { return handler_; }
    std::size_t keptBytes() const override { return keptBytes_; }
    void mayGiveWay() override;
    void left(Connection& connection) override;

    void takeNext();
    void makeRoomForOneThatWaits();
    void waitFor(std::chrono::steady_clock::duration span);
    /// The admission: closes the connection that gives way. False when none may.
    bool giveWay();
    Connection& admit(boost::asio::ip::tcp::socket socket);
    /// Closes what needs its connection no longer, and, from `end`, everything.
    void callLast(std::chrono::steady_clock::time_point end);
    std::vector<Connection*> connections() const;
    void run();

    std::size_t keptBytes_;
    HttpHandler handler_;
    int port_ = 0;
    // Only the listener's thread touches these, and, once it has ended, the destructor.
    /// The connections of each client, the oldest first.
    std::map<std::string, std::list<Connection*>, std::less<>> clients_;
    std::size_t held_ = 0;
    Taking taking_ = Taking::Idle;

    /// After what it runs, so that the connections that it still holds leave while the books are kept.
    boost::asio::io_context io_{1};
    boost::asio::ip::tcp::acceptor acceptor_{io_};
    boost::asio::steady_timer lookAgain_{io_};
    boost::asio::steady_timer lastCall_{io_};
    /// Keeps the thread running, with or without connections, until it is to finish.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> working_{io_.get_executor()};
    std::thread thread_;
};

} // namespace vorbela::server

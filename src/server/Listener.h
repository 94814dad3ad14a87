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
/// Admission: the places are as many as the process's descriptors allow, so that a connection is taken in
/// as soon as it comes. Only while connections wait and every place is taken does one give up its place.
/// A client that holds more than a small share of the places gives way first, whatever its connections are
/// doing and however young they are: the one that is stuck and has moved the fewest bytes, or else, of those
/// whose request is coming, being answered or being read, the first in that order that has moved the
/// fewest; and of those the youngest, so that what it held before keeps its place. Otherwise a connection
/// gives way only when it is stuck, once its first moments are over, so that a client has time to send its
/// request: the one that has moved the fewest bytes, and of those the oldest. Stuck is a request not yet
/// whole with nothing of it waiting to be read, or a reply that its reader has stalled or has whole. A client
/// is an address, or an IPv6 block of 64 bits.
///
/// Each step has its own bound: a request must come whole in a few seconds, and the reader must take some of
/// its reply every few more, however long the whole reply takes.
class Listener final : public Places {
public:
    /// With `places` 0, as many as the descriptors allow.
    Listener(std::size_t keptBytes, std::size_t places);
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
    std::size_t places_;
    /// What a client may hold while others wait.
    std::size_t share_;
    HttpHandler handler_;
    int port_ = 0;
    // Only the listener's thread touches these, and, once it has ended, the destructor.
    /// The connections of each client, the oldest first.
    std::map<std::string, std::list<Connection*>, std::less<>> clients_;
    std::size_t held_ = 0;
    Taking taking_ = Taking::Idle;
    std::chrono::steady_clock::time_point lastLook_;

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

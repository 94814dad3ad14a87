#pragma once

#include "server/HttpRules.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/serializer.hpp>

#include <compare>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace vorbela::server {

class Connection;

/// The listener, as its connections see it: who answers them, and who keeps count of the places they hold.
class Places {
public:
    virtual const HttpHandler& handler() const = 0;
    /// How much of each body reaches the handler.
    virtual std::size_t keptBytes() const = 0;
    /// The connection could now give up its place to another that waits.
    virtual void mayGiveWay() = 0;
    /// The connection holds its place no longer. Once for each, at the latest when it goes.
    virtual void left(Connection& connection) = 0;

protected:
    ~Places() = default;
};

/// One connection, from its first byte to the end of its reply, on the listener's thread. It answers one
/// request.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Steady = std::chrono::steady_clock;

    enum class State {
        /// Its request's head is coming.
        Head,
        /// Its body is coming.
        Body,
        /// Its body ran out of time: the read is being stopped, and the request is answered as one that could
        /// not be read.
        Overdue,
        /// Taken in: the handler has it, and it will be answered unless it gives way.
        Answering,
        /// Its reply is on its way.
        Writing,
        /// Its reply has gone whole, and the sending side is shut. What the client still sends is read and
        /// dropped, a little at a time, until it closes, so that closing with unread bytes does not reset the
        /// connection and cut the reply before the client has read it.
        Draining,
        Closed,
    };

    /// Where a connection stands among those of its client.
    using Place = std::list<Connection*>::iterator;

    Connection(boost::asio::ip::tcp::socket socket, Places& places, std::string client);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void start();

    const std::string& client() const { return client_; }
    State state() const { return state_; }
    Steady::time_point opened() const { return opened_; }
    /// Where its reply is to be handed, from whichever thread has it.
    boost::asio::any_io_executor socketExecutor();
    /// Kept by the listener, while the connection holds a place.
    std::optional<Place>& place() { return place_; }

    /// How readily a connection gives up its place, the readiest first, and the bytes that it has moved.
    struct Standing {
        enum Rank {
            /// Its request is not yet whole and nothing that it sent waits to be read, or its reader has
            /// taken next to nothing of the reply for a while, or has all of it.
            Stuck,
            /// Its request is not yet whole, and more of it waits to be read.
            Coming,
            /// Its request was taken in, and is being answered.
            TakenIn,
            /// Its reader is taking the reply.
            Reading,
        };
        Rank rank;
        std::size_t progress;

        auto operator<=>(const Standing&) const = default;
    };
    /// None once it is closed.
    std::optional<Standing> standing(Steady::time_point now);

    /// Sends the reply to the request that it took in. Anything else is too late.
    void answer(HttpReply reply);
    /// Ends it at once, whatever it was doing.
    void close();
    /// Refuses a request that has not come whole, as one that the server cannot answer now.
    void turnAway();
    /// Whether its reply has gone whole and the client has all of it: closing it cuts nothing.
    bool hasDelivered();

private:
    void read();
    /// Reads what has come of the head, which the parser sees once it is whole: the bytes that the parser
    /// took.
    std::size_t readHead(boost::beast::error_code& error);
    void haveRead(const boost::beast::error_code& error, std::size_t bytes);
    void go(const http_rules::Next& next);
    void goOn();
    void take(bool bodyRead);
    void refuse(int status);
    void write();
    void drain();
    /// What the reader's side has acknowledged of the reply.
    std::size_t delivered();
    /// The deadline of what it does now: taking its request in, or each send of its reply.
    void expireAfter(Steady::duration span);
    void expire();
    /// What the system holds of the reply, not yet acknowledged by the reader's side.
    std::optional<std::size_t> unsent();

    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer deadline_;
    /// Between two reads of what a client sends after its reply.
    boost::asio::steady_timer resting_;
    Places& places_;
    std::string client_;
    Steady::time_point opened_ = Steady::now();
    State state_ = State::Head;
    std::optional<Place> place_;

    boost::beast::flat_buffer buffer_;
    http_rules::Parser parser_;
    std::size_t received_ = 0;
    /// Of the request, which the reply needs.
    std::string method_;

    /// What the response's body points into, for as long as it is being written.
    std::shared_ptr<const std::string> body_;
    std::unique_ptr<http_rules::Response> response_;
    std::optional<boost::beast::http::response_serializer<boost::beast::http::span_body<const char>>>
        serializer_;
    std::size_t written_ = 0;
    /// What the reader had taken of the reply when it was last seen to read.
    std::size_t delivered_ = 0;
    Steady::time_point lastDelivery_;
    /// What it had taken when its deadline was last set.
    std::size_t deliveredByDeadline_ = 0;
};

} // namespace vorbela::server

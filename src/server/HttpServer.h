#pragma once

#include "platform/core/Result.h"
#include "server/HttpMessages.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorbela::server {

class Listener;

/// Answers HTTP for as long as it lives, one request to a connection, on a thread of its own that waits on
/// every connection: a slow or silent client holds nothing but its own socket. When every place is taken, a
/// new connection waits to be accepted until one ends or one gives way (see `Listener`).
class HttpServer {
public:
    /// Called on the server's thread, one request at a time, so it must not wait for anything slow: it may
    /// reply before it returns, or hand the replier on to whatever works the answer out.
    using Handler = HttpHandler;

    /// Listening by the time it returns, but accepting nothing yet. `keptBytes` of each body reach the
    /// handler; port 0 takes any free port. It holds `places` connections at once, or with 0 as many as the
    /// process's descriptors allow, once their bound is raised as far as it goes.
    static Result<HttpServer> listen(const std::string& address, int port, std::size_t keptBytes,
                                     std::size_t places = 0);

    HttpServer(HttpServer&&) noexcept;
    HttpServer& operator=(HttpServer&&) noexcept;
    /// Stops, and waits a few seconds at most for the replies under way. Every replier must have been sent
    /// or dropped by then.
    ~HttpServer();

    /// Starts accepting, once. Whatever the handler reads must be ready by then.
    [[nodiscard]] std::optional<Failure> serve(Handler handler);
    /// Takes no more connections: those that wait to be accepted, and those whose request has not come whole,
    /// are refused with a 503. What was taken in is still answered, for as long as the server lives.
    void stop();

    int port() const;

private:
    explicit HttpServer(std::unique_ptr<Listener> listener);

    std::unique_ptr<Listener> listener_;
};

/// True for an address that a server could listen on: written out, such as "0.0.0.0" or "::1", or
/// "localhost".
bool isAddress(const std::string& text);

} // namespace vorbela::server

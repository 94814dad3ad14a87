#pragma once

#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorbela::server {

/// A request as far as it arrived in time.
struct HttpRequest {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    /// Empty when the request names none.
    std::string host;
    std::string contentType;
    /// Its first bytes only, enough to tell that it is too long.
    std::string body;
    /// False when the body came short, broken, too long or in a coding that the server does not read.
    bool bodyRead = true;
};

struct HttpReply {
    int status = 200;
    std::string body;
    /// Sent in place of `body` when set: a large body that many replies share, with no copy for each.
    std::shared_ptr<const std::string> sharedBody;
    /// None when empty.
    std::string type;
};

/// Takes a request's reply back to its connection, from any thread and whenever it is ready. Copies share
/// one reply: the first sent is the one that counts, and a request whose every copy is dropped unsent is
/// refused, so that no client waits for an answer that will not come.
class HttpReplier {
public:
    struct Way;

    explicit HttpReplier(std::shared_ptr<Way> way) : way_(std::move(way)) {}

    void operator()(HttpReply reply) const;

private:
    std::shared_ptr<Way> way_;
};

/// Answers HTTP for as long as it lives, one request to a connection. A single thread waits on every
/// connection, and only a request that has arrived whole, or run out of time, reaches a worker: a slow or
/// silent client holds nothing but its own socket. When every place is taken, a new connection waits to be
/// accepted until a connection ends or one falls quiet on the address that holds the most.
class HttpServer {
public:
    /// Called on any of several threads at once. It may reply before it returns or hand the replier on and
    /// reply later, so that a request that waits for something slow holds no worker meanwhile.
    using Handler = std::function<void(const HttpRequest&, const HttpReplier&)>;

    /// Listening by the time it returns, but accepting nothing yet. `keptBytes` of each body reach the
    /// handler; 0 takes any free port.
    static Result<HttpServer> listen(const std::string& address, int port, std::size_t keptBytes);

    HttpServer(HttpServer&&) noexcept;
    HttpServer& operator=(HttpServer&&) noexcept;
    ~HttpServer();

    /// Starts accepting, once. Whatever the handler reads must be ready by then.
    [[nodiscard]] std::optional<Failure> serve(Handler handler);

    int port() const;

private:
    struct Running;

    explicit HttpServer(std::unique_ptr<Running> running);

    std::unique_ptr<Running> running_;
};

/// True for an address that a server could listen on: written out, such as "0.0.0.0" or "::1", or
/// "localhost".
bool isAddress(const std::string& text);

} // namespace vorbela::server

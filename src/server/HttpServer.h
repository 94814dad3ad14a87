#pragma once

#include "platform/core/Result.h"

#include <functional>
#include <memory>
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
    /// False when the body came short, broken or too long.
    bool bodyRead = true;
};

struct HttpReply {
    int status = 200;
    std::string body;
    /// None when empty.
    std::string type;
};

/// Answers HTTP for as long as it lives, one request to a connection. A single thread waits on every
/// connection, and only a request that has arrived whole, or run out of time, reaches a worker: a slow or
/// silent client holds nothing but its own socket. Past a few hundred connections, the one that has waited
/// longest for its client is closed.
class HttpServer {
public:
    /// Called on any of several threads at once.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Listens by the time it returns. `keptBytes` of each body reach the handler; 0 takes any free port.
    static Result<HttpServer> start(const std::string& address, int port, std::size_t keptBytes,
                                    Handler handler);

    HttpServer(HttpServer&&) noexcept;
    HttpServer& operator=(HttpServer&&) noexcept;
    ~HttpServer();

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

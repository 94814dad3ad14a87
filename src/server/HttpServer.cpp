#include "server/HttpServer.h"

#include "server/Listener.h"

#include <fmt/core.h>

#include <arpa/inet.h>

namespace vorbela::server {

Result<HttpServer> HttpServer::listen(const std::string& address, int port, std::size_t keptBytes,
                                      std::size_t places) {
    auto listener = std::make_unique<Listener>(keptBytes, places);
    if (!listener->listen(address, port)) {
        return Failure{fmt::format("cannot listen on {}, port {}", address, port)};
    }
    return HttpServer(std::move(listener));
}

std::optional<Failure> HttpServer::serve(Handler handler) {
    try {
        listener_->serve(std::move(handler));
    } catch (const std::system_error& error) {
        return Failure{fmt::format("cannot start the server's threads: {}", error.what())};
    }
    return std::nullopt;
}

void HttpServer::stop() {
    listener_->stop();
}

HttpServer::HttpServer(std::unique_ptr<Listener> listener) : listener_(std::move(listener)) {}
HttpServer::HttpServer(HttpServer&&) noexcept = default;
HttpServer& HttpServer::operator=(HttpServer&&) noexcept = default;
HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return listener_->port();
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

#pragma once

#include "platform/data/Encoding.h"
#include "platform/data/Json.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vorbela {

/// A bare TCP connection to a port on the loopback, for clients that no HTTP library would make: slow, silent
/// or broken ones. Closed with this object.
class RawConnection {
public:
    /// From `source`, another of the loopback's addresses, it stands for a client on another machine. A
    /// `receiveBuffer` of some bytes stands for a client that reads slowly, or not at all; 0 keeps the
    /// system's.
    explicit RawConnection(int port, const char* source = "127.0.0.1", int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The port is chosen at the connect, knowing the server's, so that thousands of connections from
        // one address do not run out of ports.
        const int late = 1;
        // A server whose queue is full leaves a connect unanswered; it then fails rather than hang.
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        if (::inet_pton(AF_INET, source, &from.sin_addr) != 1 ||
            ::setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late) != 0 ||
            ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) != 0 ||
            (receiveBuffer > 0 &&
             ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer) != 0) ||
            ::bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket_);
            socket_ = -1;
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }

    bool isOpen() const { return socket_ >= 0; }

    /// False once the other side has closed.
    bool send(std::string_view bytes) const {
        return socket_ >= 0 && ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    }

    /// Sends nothing more: the other side reads the end of the stream, and may still reply.
    void finish() const {
        if (socket_ >= 0) {
            ::shutdown(socket_, SHUT_WR);
        }
    }

    /// Sends what the system takes at once, without waiting for room: the bytes taken, or -1 once the other
    /// side has closed.
    long offer(std::string_view bytes) const {
        if (socket_ < 0) {
            return -1;
        }
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent >= 0 ? sent : errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }

    /// Up to `most` bytes of what has arrived, without waiting; none once the other side has closed.
    std::optional<std::string> take(std::size_t most) const {
        std::string taken;
        char bytes[4096];
        while (socket_ >= 0 && taken.size() < most) {
            const ssize_t count =
                ::recv(socket_, bytes, std::min(sizeof bytes, most - taken.size()), MSG_DONTWAIT);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            }
            if (count <= 0) {
                return taken.empty() ? std::nullopt : std::optional(taken);
            }
            taken.append(bytes, static_cast<std::size_t>(count));
        }
        return taken;
    }

    /// What arrives until the other side closes, or `patience` has passed with nothing new.
    std::string receive(std::chrono::milliseconds patience) const {
        std::string received;
        char bytes[4096];
        pollfd wanted{.fd = socket_, .events = POLLIN, .revents = 0};
        while (socket_ >= 0 && ::poll(&wanted, 1, static_cast<int>(patience.count())) > 0) {
            const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
            if (count <= 0) {
                break;
            }
            received.append(bytes, static_cast<std::size_t>(count));
        }
        return received;
    }

    /// Whether the other side has closed, waiting for it no longer than `patience`.
    bool closedWithin(std::chrono::milliseconds patience) const {
        pollfd wanted{.fd = socket_, .events = POLLIN, .revents = 0};
        char byte = 0;
        while (socket_ >= 0 && ::poll(&wanted, 1, static_cast<int>(patience.count())) > 0) {
            if (::recv(socket_, &byte, 1, 0) <= 0) {
                return true;
            }
        }
        return false;
    }

private:
    int socket_;
};

/// A form posted whole to an endpoint of the game server, as a raw connection sends it. `headers`, each line
/// ending in CRLF, come before the form's own.
inline std::string rawPost(std::string_view endpoint, std::string_view body, std::string_view headers = {}) {
    return std::string("POST /VROServer-war/").append(endpoint).append(" HTTP/1.1\r\n").append(headers) +
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

/// The first login of `user`, whose device bears the same name and whose password is "pw", signed with `key`.
inline std::string rawLogin(const std::string& user, std::string_view key) {
    return rawPost("login", "username=" + user + "&password=pw&deviceid=" + user +
                                "&checksum=" + sha1Hex(user + "pw" + user + std::string(key)));
}

/// The body of a reply that came whole, with its status; null when that body is no JSON.
inline std::optional<Json> replyIn(const std::string& received) {
    const auto body = received.find("\r\n\r\n");
    if (!received.starts_with("HTTP/1.1 ") || body == std::string::npos) {
        return std::nullopt;
    }
    return Json::parse(received.substr(body + 4)).value_or(Json());
}

} // namespace vorbela

#pragma once

#include "platform/core/Callback.h"
#include "platform/data/Sandbox.h"

#include <string>
#include <utility>
#include <vector>

namespace vorbela {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    /// No whole reply came: no connection, a time-out, a cut or oversized body, or an address that is not
    /// http(s).
    bool isError = false;
    int status = 0;
    std::string body;

    bool succeeded() const { return !isError && status >= 200 && status < 300; }
};

struct DownloadRequest {
    std::string url;
    FileRef target;
    std::size_t maxBytes = 0;
};

struct DownloadEvent {
    /// `Ended` means a good status and a whole file. After `Failed` the target is as it was.
    enum class Phase { Began, Progress, Ended, Failed };

    Phase phase = Phase::Began;
    std::size_t bytesReceived = 0;
};

/// HTTP that never blocks. Every answer comes later, from the event loop.
class Network {
public:
    virtual ~Network() = default;

    /// The request goes out even if its owner ends first; then only the reply is dropped.
    virtual void send(HttpRequest request, Callback<const HttpResponse&> onReply) = 0;
    /// The download stops when its owner ends.
    virtual void download(DownloadRequest request, Callback<const DownloadEvent&> onEvent) = 0;
};

} // namespace vorbela

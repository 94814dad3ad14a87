#pragma once

#include "host/network/CurlLibrary.h"
#include "platform/core/Handle.h"
#include "platform/device/Network.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

namespace vorbela::host {

/// What a transfer may take before it fails.
struct TransferLimits {
    std::size_t maxBytes = 0;
    /// From the start to the last byte; zero for no limit.
    std::chrono::seconds whole{};
    /// Without a byte coming in; zero for no limit.
    std::chrono::seconds stalled{};
};

/// One request and its reply. The network's thread works on it until it is over; the game's thread reads the
/// response only then.
class Transfer {
public:
    /// With a `file`, a body that comes whole with a good status is written there when the transfer ends, off
    /// the game's thread, and not kept.
    Transfer(HttpRequest request, TransferLimits limits, std::optional<std::filesystem::path> file = {})
        : request_(std::move(request)), limits_(limits), file_(std::move(file)) {}

    /// The handle to run; null when there can be none.
    CURL* begin(const CurlLibrary& curl);
    CURL* handle() const { return handle_.get(); }
    /// `whole`: a complete reply came, with any status, which `curl` tells.
    void end(const CurlLibrary* curl, bool whole);

    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    bool isOver() const { return over_; }
    std::size_t bytesReceived() const { return received_; }
    const HttpResponse& response() const { return response_; }
    /// The body is in the file.
    bool isStored() const { return stored_; }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    HttpRequest request_;
    TransferLimits limits_;
    std::optional<std::filesystem::path> file_;
    bool stored_ = false;
    Handle<curl_slist, freeCurlList> headers_;
    Handle<CURL, freeCurlEasy> handle_;
    HttpResponse response_;
    std::atomic<std::size_t> received_ = 0;
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> over_ = false;
};

} // namespace vorbela::host

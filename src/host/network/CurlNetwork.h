#pragma once

#include "platform/core/Time.h"
#include "platform/device/Network.h"

#include <list>

namespace vorbela::host {

class Transfer;
struct TransferLimits;
class TransferThread;

/// HTTP through libcurl. Nothing is set up until the first request that has somewhere to go.
class CurlNetwork final : public Network {
public:
    explicit CurlNetwork(const Sandbox& sandbox);
    ~CurlNetwork() override;

    /// Called, from any thread, when there is something to deliver. Set it before the first request.
    std::function<void()> onNews = [] {};

    /// Until `openLibrary`, requests wait and libcurl stays closed, so that opening it holds up nothing else
    /// that loads libraries. Call both on the thread that sends the requests, or before it starts.
    void deferLibrary() { deferred_ = true; }
    void openLibrary();

    void send(HttpRequest request, Callback<const HttpResponse&> onReply) override;
    void download(DownloadRequest request, Callback<const DownloadEvent&> onEvent) override;

    /// Blocks until every request is over, or has been under way for as long as `patience`.
    void settle(Duration patience);
    /// Blocks until every request is over, for `span` at most.
    void linger(Duration span);
    /// Makes the callbacks that are due, in the order of the requests.
    void deliver();

private:
    using Instant = std::chrono::steady_clock::time_point;

    struct Job {
        std::shared_ptr<Transfer> transfer;
        Instant sentAt;
        Callback<const HttpResponse&> onReply;
        /// The rest is for a download.
        std::optional<FileRef> target;
        Callback<const DownloadEvent&> onEvent;
        std::optional<std::size_t> bytesReported;
    };

    /// A download is written to `file` by the network's thread.
    Job& start(HttpRequest request, TransferLimits limits, std::optional<std::filesystem::path> file = {});
    void await(const Job& job, Instant deadline);
    void reportProgress(Job& job) const;
    void finish(const Job& job) const;

    const Sandbox& sandbox_;
    std::list<Job> jobs_;
    std::unique_ptr<TransferThread> thread_;
    bool deferred_ = false;
};

} // namespace vorbela::host

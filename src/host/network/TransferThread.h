#pragma once

#include "host/network/Transfer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorbela::host {

/// Runs transfers side by side, away from the frames: a secure handshake alone takes longer than one.
class TransferThread {
public:
    /// `onNews` is called on the thread when a transfer has received something or has ended.
    explicit TransferThread(std::function<void()> onNews);
    /// Drops what is still running.
    ~TransferThread();

    void add(std::shared_ptr<Transfer> transfer);
    /// Returns when the transfer is over, or at the deadline.
    void await(const Transfer& transfer, std::chrono::steady_clock::time_point deadline);

private:
    void run(const std::stop_token& stop);
    void admit();
    void reap();
    void end(Transfer& transfer, bool whole);
    std::size_t bytesReceived() const;

    std::function<void()> onNews_;
    Handle<CURLM, curl_multi_cleanup> multi_;
    std::vector<std::shared_ptr<Transfer>> running_;

    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> waiting_;
    std::condition_variable ended_;
    std::jthread thread_;
};

} // namespace vorbela::host

#pragma once

#include "host/network/Transfer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorbela::host {

/// Runs transfers side by side, away from the frames: a secure handshake alone takes longer than one. The
/// thread opens libcurl itself; without it, every transfer fails.
class TransferThread {
public:
    /// `onNews` is called on the thread when a transfer has received something or has ended. Unless `open`,
    /// the thread waits for `open()` before it opens libcurl.
    explicit TransferThread(std::function<void()> onNews, bool open = true);
    /// Drops what is still running.
    ~TransferThread();

    void add(std::shared_ptr<Transfer> transfer);
    void open();
    /// Returns when the transfer is over, or at the deadline.
    void await(const Transfer& transfer, std::chrono::steady_clock::time_point deadline);

private:
    /// False when there is no libcurl, or the thread is to stop.
    bool start(const std::stop_token& stop);
    void run(const std::stop_token& stop);
    void wake();
    void admit();
    void reap();
    void end(Transfer& transfer, bool whole);
    std::size_t bytesReceived() const;

    std::function<void()> onNews_;
    /// Both set once, by the thread, under the lock.
    const CurlLibrary* curl_ = nullptr;
    Handle<CURLM, freeCurlMulti> multi_;
    std::vector<std::shared_ptr<Transfer>> running_;

    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> waiting_;
    bool opened_;
    std::condition_variable ended_;
    /// For a thread that has no libcurl to wait on, or may not open it yet.
    std::condition_variable_any added_;
    std::jthread thread_;
};

} // namespace vorbela::host

/*
 * Drives many transfers from one thread through a libcurl multi handle. add() queues a transfer
 * and wakes the thread; each round then admits the queue, moves data, reaps what has finished or
 * was cancelled, and sleeps until there is activity. The mutex guards the queue, the opened flag
 * and the setting of curl_ and multi_, while running_ belongs to the thread alone. If libcurl
 * cannot be opened, the thread stays on just to fail what is added.
 */
#include "host/network/TransferThread.h"

#include <algorithm>
#include <csignal>
#include <limits>
#include <utility>

namespace vorbela::host {

TransferThread::TransferThread(std::function<void()> onNews, bool open)
    : onNews_(std::move(onNews)), opened_(open) {
    // Started in the body, when the members that run() uses have all been built.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

TransferThread::~TransferThread() {
    thread_.request_stop();
    // The poll in run() does not watch the stop token, so it has to be woken.
    wake();
    thread_.join();
    // The thread uses this handle until it is joined, and global_cleanup() must come after it is
    // freed.
    multi_.reset();
    if (curl_ != nullptr) {
        curl_->global_cleanup();
    }
}

void TransferThread::add(std::shared_ptr<Transfer> transfer) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
    }
    wake();
}

void TransferThread::open() {
    {
        const std::scoped_lock lock(mutex_);
        opened_ = true;
    }
    added_.notify_all();
}

void TransferThread::wake() {
    const std::scoped_lock lock(mutex_);
    if (multi_) {
        // libcurl remembers a wake-up that comes between two polls: the next poll returns at once,
        // so a transfer added after admit() does not wait.
        curl_->multi_wakeup(multi_.get());
    }
    added_.notify_all();
}

bool TransferThread::start(const std::stop_token& stop) {
    {
        std::unique_lock lock(mutex_);
        added_.wait(lock, stop, [this] { return opened_; });
    }
    const CurlLibrary* const curl = stop.stop_requested() ? nullptr : CurlLibrary::get();
    if (curl == nullptr || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return false;
    }
    const std::scoped_lock lock(mutex_);
    // Kept only once global_init() has succeeded, so that the destructor's global_cleanup() has
    // its match.
    curl_ = curl;
    multi_.reset(curl->multi_init());
    return multi_ != nullptr;
}

void TransferThread::await(const Transfer& transfer, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    // A return does not tell which came first, the end or the deadline; isOver() does.
    ended_.wait_until(lock, deadline, [&transfer] { return transfer.isOver(); });
}

void TransferThread::run(const std::stop_token& stop) {
    // A connection that breaks must not end the process, and the signals that should are the event loop's.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (!start(stop)) {
        for (std::unique_lock lock(mutex_); !stop.stop_requested();) {
            added_.wait(lock, stop, [this] { return !waiting_.empty(); });
            // admit() takes the same mutex itself. Without a multi handle it ends every newcomer
            // as failed.
            lock.unlock();
            admit();
            lock.lock();
        }
        return;
    }
    while (!stop.stop_requested()) {
        admit();
        const std::size_t before = bytesReceived();
        int stillRunning = 0;
        curl_->multi_perform(multi_.get(), &stillRunning);
        // Compared before reap(), which takes finished transfers out of running_ and so would
        // lower the total.
        if (bytesReceived() != before) {
            onNews_();
        }
        reap();
        curl_->multi_poll(multi_.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
    for (const auto& transfer : running_) {
        end(*transfer, false);
    }
}

void TransferThread::admit() {
    std::unique_lock lock(mutex_);
    const auto newcomers = std::exchange(waiting_, {});
    lock.unlock();
    for (const auto& transfer : newcomers) {
        // Without multi_, neither curl_ nor begin() is touched. A null handle from begin() is
        // refused by libcurl, and so also ends as a failure.
        if (multi_ && curl_->multi_add_handle(multi_.get(), transfer->begin(*curl_)) == CURLM_OK) {
            running_.push_back(transfer);
        } else {
            end(*transfer, false);
        }
    }
}

void TransferThread::reap() {
    int left = 0;
    while (const CURLMsg* message = curl_->multi_info_read(multi_.get(), &left)) {
        // A handle in the multi has its entry in running_, which is erased only after this loop.
        // The result is read before end() removes the handle, since the message does not outlive
        // that.
        end(**std::ranges::find(running_, message->easy_handle, &Transfer::handle),
            message->data.result == CURLE_OK);
    }
    for (const auto& transfer : running_) {
        // A transfer that was cancelled but has just finished is already over, and must not end
        // twice.
        if (transfer->isCancelled() && !transfer->isOver()) {
            end(*transfer, false);
        }
    }
    std::erase_if(running_, std::mem_fn(&Transfer::isOver));
}

void TransferThread::end(Transfer& transfer, bool whole) {
    if (multi_) {
        // Must come before transfer.end(), which frees the handle.
        curl_->multi_remove_handle(multi_.get(), transfer.handle());
    }
    // Not under the lock, as it may write a large file: the lock only makes sure that no one who waits misses
    // it.
    transfer.end(curl_, whole);
    { const std::scoped_lock lock(mutex_); }
    ended_.notify_all();
    onNews_();
}

std::size_t TransferThread::bytesReceived() const {
    std::size_t total = 0;
    for (const auto& transfer : running_) {
        total += transfer->bytesReceived();
    }
    return total;
}

} // namespace vorbela::host

#include "host/network/TransferThread.h"

#include <algorithm>
#include <csignal>
#include <limits>
#include <utility>

namespace vorbela::host {

TransferThread::TransferThread(std::function<void()> onNews) : onNews_(std::move(onNews)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

TransferThread::~TransferThread() {
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
    thread_.join();
    multi_.reset();
    curl_global_cleanup();
}

void TransferThread::add(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_.get());
}

void TransferThread::await(const Transfer& transfer, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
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

    while (!stop.stop_requested()) {
        admit();
        const std::size_t before = bytesReceived();
        int stillRunning = 0;
        curl_multi_perform(multi_.get(), &stillRunning);
        if (bytesReceived() != before) {
            onNews_();
        }
        reap();
        curl_multi_poll(multi_.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr);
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
        if (curl_multi_add_handle(multi_.get(), transfer->begin()) == CURLM_OK) {
            running_.push_back(transfer);
        } else {
            end(*transfer, false);
        }
    }
}

void TransferThread::reap() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        end(**std::ranges::find(running_, message->easy_handle, &Transfer::handle),
            message->data.result == CURLE_OK);
    }
    for (const auto& transfer : running_) {
        if (transfer->isCancelled() && !transfer->isOver()) {
            end(*transfer, false);
        }
    }
    std::erase_if(running_, std::mem_fn(&Transfer::isOver));
}

void TransferThread::end(Transfer& transfer, bool whole) {
    curl_multi_remove_handle(multi_.get(), transfer.handle());
    {
        const std::scoped_lock lock(mutex_);
        transfer.end(whole);
    }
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

#include "host/system/WorkerThread.h"

#include <utility>

namespace vorbela::host {

WorkerThread::~WorkerThread() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void WorkerThread::run(std::function<void()> work, Callback<> onDone) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::move(work), std::move(onDone)});
        if (!thread_.joinable()) {
            thread_ = std::jthread([this](const std::stop_token& stop) { loop(stop); });
        }
    }
    changed_.notify_all();
}

void WorkerThread::deliver() {
    std::unique_lock lock(mutex_);
    const auto ended = std::exchange(ended_, {});
    lock.unlock();
    for (const Callback<>& onDone : ended) {
        onDone();
    }
}

void WorkerThread::settle(Duration patience) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, patience, [this] { return waiting_.empty() && !busy_; });
}

void WorkerThread::loop(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        Piece piece = std::move(waiting_.front());
        waiting_.pop_front();
        const bool wanted = !piece.onDone.abandoned();
        if (wanted) {
            busy_ = true;
            lock.unlock();
            piece.work();
            lock.lock();
            busy_ = false;
            ended_.push_back(std::move(piece.onDone));
        }
        lock.unlock();
        changed_.notify_all();
        if (wanted && onNews) {
            onNews();
        }
        lock.lock();
    }
}

} // namespace vorbela::host

/*
 * Runs queued work one piece at a time on a single thread and hands the completion callbacks back
 * to whoever calls deliver. A piece goes from waiting_ through loop to ended_, and mutex_ guards
 * both lists and the two flags. stop is final: later work is refused.
 */
#include "host/system/WorkerThread.h"

#include <utility>

namespace vorbela::host {

WorkerThread::~WorkerThread() {
    stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void WorkerThread::run(Work work, Callback<> onDone) {
    {
        const std::scoped_lock lock(mutex_);
        // Work given after stop is dropped, and its onDone is never called.
        if (stopped_) {
            return;
        }
        waiting_.push_back({std::move(work), std::move(onDone)});
        if (!thread_.joinable()) {
            thread_ = std::jthread([this](const std::stop_token& stop) { loop(stop); });
        }
    }
    changed_.notify_all();
}

void WorkerThread::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
        thread_.request_stop();
        waiting_.clear();
        ended_.clear();
    }
    changed_.notify_all();
}

void WorkerThread::deliver() {
    std::unique_lock lock(mutex_);
    // Taken out under the lock but called without it, so that a callback can give new work through
    // run without a deadlock.
    const auto ended = std::exchange(ended_, {});
    lock.unlock();
    for (const Callback<>& onDone : ended) {
        onDone();
    }
}

void WorkerThread::settle(Duration patience) {
    std::unique_lock lock(mutex_);
    // Waits for the work only; the callbacks may still be waiting for deliver.
    changed_.wait_for(lock, patience, [this] { return stopped_ || (waiting_.empty() && !busy_); });
}

void WorkerThread::loop(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop the queue is empty, so the wait returns false and the loop ends.
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        Piece piece = std::move(waiting_.front());
        waiting_.pop_front();
        const bool wanted = !piece.onDone.abandoned();
        if (wanted) {
            // Set under the same lock as the pop, so settle cannot see an empty queue and an idle
            // thread in between.
            busy_ = true;
            lock.unlock();
            piece.work(stop);
            lock.lock();
            busy_ = false;
            // stop has already cleared ended_, and nothing may enter it afterwards.
            if (!stop.stop_requested()) {
                ended_.push_back(std::move(piece.onDone));
            }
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

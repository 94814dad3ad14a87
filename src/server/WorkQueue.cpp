/*
 * Runs offered work on a fixed set of threads that share one queue under one lock. offer() adds at
 * the back and wakes a thread, run() takes from the front, and finish() empties the queue before
 * it stops and joins the threads.
 */
#include "server/WorkQueue.h"

#include "server/Faults.h"

namespace vorbela::server {

WorkQueue::WorkQueue(unsigned threads, std::size_t room) : room_(room) {
    threads_.reserve(threads);
    for (unsigned index = 0; index < threads; ++index) {
        threads_.emplace_back([this](const std::stop_token& stop) { run(stop); });
    }
}

WorkQueue::~WorkQueue() {
    finish();
}

void WorkQueue::finish() {
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(lock_);
        finished_ = true;
        dropped.swap(waiting_);
    }
    // Outside the lock: whoever waits for the work is told by what it drops.
    dropped.clear();
    // All are asked to stop before the first is joined, so they wind down together. A second call
    // finds no threads, but work of this queue must not call finish(), as a thread cannot join
    // itself.
    for (auto& thread : threads_) {
        thread.request_stop();
    }
    threads_.clear();
}

bool WorkQueue::offer(std::function<void()> work) {
    {
        const std::scoped_lock lock(lock_);
        // Only waiting work counts, not what is running; with a room of 0 every offer is refused.
        if (finished_ || waiting_.size() >= room_) {
            return false;
        }
        waiting_.push_back(std::move(work));
    }
    ready_.notify_one();
    return true;
}

void WorkQueue::run(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(lock_);
            // False only when a stop is asked for and the queue is empty.
            if (!ready_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
                return;
            }
            work = std::move(waiting_.front());
            waiting_.pop_front();
        }
        try {
            work();
        } catch (...) {
            // Whoever waits for this work is told by what it dropped.
            logFault("slow work", std::current_exception());
        }
    }
}

} // namespace vorbela::server

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace vorbela::server {

/// Slow work on threads of its own, taken in the order it came, with room for only so much to wait.
class WorkQueue {
public:
    /// Throws, as a thread does, when the threads cannot be started.
    WorkQueue(unsigned threads, std::size_t room);
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;
    /// Finishes.
    ~WorkQueue();

    /// False, and the work dropped, when as much as there is room for already waits, or once finished.
    bool offer(std::function<void()> work);
    /// Takes no more work, drops what still waits, and waits for the work that has begun.
    void finish();

private:
    void run(const std::stop_token& stop);

    std::size_t room_;
    std::mutex lock_;
    std::condition_variable_any ready_;
    std::deque<std::function<void()>> waiting_;
    bool finished_ = false;
    /// Last, so that they stop before what they take goes.
    std::vector<std::jthread> threads_;
};

} // namespace vorbela::server

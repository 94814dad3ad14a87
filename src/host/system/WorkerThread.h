#pragma once

#include "platform/core/Time.h"
#include "platform/device/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vorbela::host {

/// One thread for the pieces of work, started with the first of them.
class WorkerThread final : public Worker {
public:
    /// Stops, and waits for the piece that is running.
    ~WorkerThread() override;

    void run(Work work, Callback<> onDone) override;
    /// Asks the running piece to stop, and drops the rest.
    void stop();
    /// Tells the owners of the pieces that have ended.
    void deliver();
    /// Returns when every piece given so far has ended, or after this long.
    void settle(Duration patience);

    /// Called on the thread when a piece has ended. Set before the first piece.
    std::function<void()> onNews;

private:
    struct Piece {
        Work work;
        Callback<> onDone;
    };

    void loop(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Piece> waiting_;
    bool busy_ = false;
    bool stopped_ = false;
    std::vector<Callback<>> ended_;
    std::jthread thread_;
};

} // namespace vorbela::host

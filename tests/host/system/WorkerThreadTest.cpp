/*
 * Checks that a worker thread runs its pieces in turn away from the caller, and keeps their
 * completions back until deliver() is called. Completions are bound to a Scope, which can end
 * before they are told.
 */
#include "host/system/WorkerThread.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>

#include <atomic>

namespace vorbela::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct WorkerThreadTest : testing::Test, FakeHost {
    WorkerThread thread;
};

TEST_F(WorkerThreadTest, DoesEachPieceAwayFromTheCallerInTurnAndTellsOnlyWhenAsked) {
    Scope owner(runtime);
    Scope gone(runtime);
    std::vector<int> done;
    std::vector<std::thread::id> threads;
    for (const int piece : {1, 2, 3}) {
        thread.run([&threads](const std::stop_token&) { threads.push_back(std::this_thread::get_id()); },
                   (piece == 2 ? gone : owner).bind([&done, piece] { done.push_back(piece); }));
    }
    // Drops the completion of piece 2, so deliver() tells 1 and 3 only.
    gone.clear();
    thread.settle(5s);
    // The work is over, but nothing is told before deliver().
    EXPECT_THAT(done, IsEmpty());
    thread.deliver();
    EXPECT_THAT(done, ElementsAre(1, 3));
    // The second may have begun before its owner ended.
    ASSERT_GE(threads.size(), 2U);
    EXPECT_NE(threads.at(0), std::this_thread::get_id());
}

TEST_F(WorkerThreadTest, StopsThePieceThatRunsAtOnceAndBeginsAndTellsNoMore) {
    Scope owner(runtime);
    std::atomic<bool> begun = false;
    std::atomic<bool> ended = false;
    bool stopped = false;
    std::atomic<bool> laterBegun = false;
    int told = 0;
    const auto later = [&laterBegun](const std::stop_token&) { laterBegun = true; };
    // Long beyond any test, unless it is stopped.
    thread.run(
        [&](const std::stop_token& stop) {
            begun = true;
            for (auto end = std::chrono::steady_clock::now() + 1min;
                 !stop.stop_requested() && std::chrono::steady_clock::now() < end;) {
                std::this_thread::sleep_for(1ms);
            }
            stopped = stop.stop_requested();
            ended = true;
        },
        owner.bind([&told] { ++told; }));
    thread.run(later, owner.bind([&told] { ++told; }));
    // stop() has to meet a piece that is running, not one still in the queue.
    while (!begun) {
        std::this_thread::sleep_for(1ms);
    }
    thread.stop();
    thread.run(later, owner.bind([&told] { ++told; }));
    // The piece uses locals of this test, so it must end before they go. It sets ended after
    // stopped, which makes the plain bool fit to read here.
    while (!ended) {
        std::this_thread::sleep_for(1ms);
    }
    thread.deliver();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(laterBegun);
    EXPECT_EQ(told, 0);
}

} // namespace
} // namespace vorbela::host

#include "host/system/WorkerThread.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>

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
        thread.run([&threads] { threads.push_back(std::this_thread::get_id()); },
                   (piece == 2 ? gone : owner).bind([&done, piece] { done.push_back(piece); }));
    }
    gone.clear();
    thread.settle(5s);
    EXPECT_THAT(done, IsEmpty());
    thread.deliver();
    EXPECT_THAT(done, ElementsAre(1, 3));
    // The second may have begun before its owner ended.
    ASSERT_GE(threads.size(), 2U);
    EXPECT_NE(threads.at(0), std::this_thread::get_id());
}

} // namespace
} // namespace vorbela::host

/*
 * Checks the text that the debugging helpers, the frame-rate meter and the doors entry print or
 * show. The fixture turns diagnostics on, and each test then sets up what it needs and compares
 * the lines collected in warnings. Where ElementsAre is used the list must match exactly, so a
 * line too many fails as well.
 */
#include "app/spare/DoorsEntry.h"
#include "game/board/Variant.h"
#include "game/spare/DebugUtilities.h"
#include "play/spare/SpareFixture.h"
#include "ui/spare/FpsMeter.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::MatchesRegex;

/// What is printed ends up among the `warnings`.
struct Diagnostics : SpareFixture {
    Diagnostics() { host().log().setDiagnostics(true); }
};

TEST_F(Diagnostics, TheDisplayListIsIndentedAndCutAtItsLimit) {
    Node& group = root().addAt<Group>({1, 2});
    Node& hidden = game().sprites.newImageRect(group, "fake", "qm", {{3, 4.5F}});
    hidden.visible = false;
    hidden.alpha = 0.5F;
    // Counted in numChildren:2 but not listed, as it comes after the limit.
    group.add<Node>(Vec2{8, 6});
    DebugUtilities::printDisplayList(group, 1, 1);
    EXPECT_THAT(warnings, ElementsAre("   1 NO_NAME(NO_I,NO_J)(1,2,8,6) alpha=1 numChildren:2",
                                      "      2 qm(NO_I,NO_J)(3,4.5,19,27) NOT VISIBLE alpha=0.5"));
}

TEST_F(Diagnostics, TheScreenAndTheGlobalsArePrintedALineEach) {
    DebugUtilities::printSystemInfo(runtime());
    DebugUtilities::printGlobals(runtime().log(), Json::Object{{"level", 3}});
    EXPECT_THAT(warnings, ElementsAre(ContainsRegex("240,160.*0.5,0.5"), ContainsRegex("level.*3")));
}

TEST_F(Diagnostics, ABoardIsPrintedAsItIsAndAsItShows) {
    board::Grid grid(2);
    grid.put({1, 1}, {board::WALL});
    grid.put({2, 1}, {3});
    grid.put({1, 2}, {4, board::Modifier::LockedDouble});
    grid.put({2, 2}, {5});
    const board::BoardArt art(runtime(), game().sprites, board::CURRENT_VARIANT.look);
    auto& view = root().add<board::BoardView>(art, grid);
    wait(2s);

    // From here grid and view differ: the grid has lost the 5 that the view still shows, and the
    // view hides the 3 that the grid still holds.
    grid.put({2, 2}, {});
    view.objectAt({2, 1})->visible = false;
    EXPECT_EQ(DebugUtilities::toString(grid), "### 3|0 \n4|2     \n\n");
    EXPECT_EQ(DebugUtilities::toViewString(grid, view), "###     \n4|2 5|0 \n\n");
    DebugUtilities::printScene(host().stage());
    EXPECT_THAT(warnings, Contains(ContainsRegex(R"(\(1,2\)\(.*\) sym=4 )")));
    // The root outlives art and grid, which end with this test, so the view must go first.
    view.remove();
}

TEST_F(Diagnostics, TheMeterReadsTheRateAndTheMemory) {
    auto& meter = NewFPSMeter(root(), game().device.system);
    host().tap({400, 8});
    EXPECT_THAT(warnings, ElementsAre(MatchesRegex("ORA -> [1-9][0-9.]+")));
    runtime().advance(40ms);
    // One frame in 40 ms makes 1000 / 40 = 25. The second call comes with no time passed and reads
    // 0.
    meter.updateMeter();
    EXPECT_THAT(texts(), ElementsAre(MatchesRegex("FPS: 25 TexMem: [0-9.]+ MemUsage: [1-9][0-9]+")));
    meter.updateMeter();
    EXPECT_THAT(meter.text(), testing::StartsWith("FPS: 0 "));
}

TEST_F(Diagnostics, TheDoorEntryHearsItsMinigameFromTheStart) {
    struct Doors : DoorsGame {
        void init(Node& parent, int level) override {
            display = &parent.add<Group>();
            report.set("level", level);
        }
        // Raises the event at once, so the entry must be listening before it calls start(). init()
        // must come earlier still, as display is null until then.
        void start() override { display->runtime().events().raise(MinigameEvent{report}); }

        Node* display = nullptr;
        Json report;
    } doors;
    const Node& entry = startDoorsGame(host().stage(), game().device, doors);
    EXPECT_THAT(warnings, ElementsAre(ContainsRegex("level.*1"), "-----------"));
    EXPECT_EQ(entry.children().back()->screenBounds(), (Rect{80, 260, 320, 60}));
}

} // namespace
} // namespace vorbela

/*
 * Checks timers, transitions, events and bound callbacks against a clock that moves only when the
 * test moves it. One call to advance may cover many due times, which shows whether work is placed
 * at the moment it fell due or at the end of the frame. The tests own their work through a Scope
 * or a node, and several of them check that it stops when its owner is cleared or removed.
 */
#include "support/FakeHost.h"

namespace vorbela {
namespace {

using testing::ElementsAre;

struct Ping {};

struct RuntimeTest : testing::Test, FakeHost {
    // Members are built after the base classes and destroyed before them, so runtime and stage
    // outlast both of these.
    Scope scope{runtime};
    Node& node = stage.top().add<Node>(Vec2{100, 100});
};

TEST_F(RuntimeTest, TimersDoNotDriftWithTheFrameRate) {
    int repeats = 0;
    int links = 0;
    scope.every(1s, [&] { ++repeats; });
    // The function captures itself by reference to start its next link, so it has to stay alive
    // for the whole loop below.
    const std::function<void()> link = [&] {
        ++links;
        scope.after(1s, link);
    };
    scope.after(1s, link);
    // 1000 frames of 70ms make 70s. If each link counted from the frame it ran in, it would take
    // 15 frames, or 1.05s, and only 66 would fit.
    for (int frame = 0; frame < 1000; ++frame) {
        runtime.advance(70ms);
    }
    EXPECT_EQ(repeats, 70);
    EXPECT_EQ(links, 70);
}

TEST_F(RuntimeTest, TimersFireInTheOrderInWhichTheyFallDue) {
    std::vector<int> order;
    scope.after(30ms, [&] { order.push_back(30); });
    scope.every(
        20ms, [&] { order.push_back(20); }, 2);
    // A negative delay counts as due at once and comes first. The longest possible one must not
    // overflow into the past when it is added to the present, so -1 never shows up.
    scope.after(-5s, [&] { order.push_back(0); });
    scope.after(Duration::max(), [&] { order.push_back(-1); });
    runtime.advance(1s);
    // The repeating timer is limited to two runs, at 20ms and 40ms, with the 30ms one in between,
    // although one advance covers them all.
    EXPECT_THAT(order, ElementsAre(0, 20, 30, 20));
}

TEST_F(RuntimeTest, ATimerWithoutIntervalFiresOnceAFrame) {
    int ticks = 0;
    scope.every(0ms, [&] { ++ticks; });
    // With no interval there is no next due time to catch up with, so a long frame gives one call
    // and not an endless loop.
    runtime.advance(1s);
    runtime.advance(1s);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RuntimeTest, APauseKeepsTheTimeThatWasLeft) {
    bool fired = false;
    Timer timer = scope.after(1s, [&] { fired = true; });
    node.animateTo({.x = 100}, {.time = 1s, .tag = "slide"});
    runtime.advance(600ms);
    timer.pause();
    runtime.animator().pause("slide");
    // Resuming falls due at 5600ms, in the middle of the next advance, which ends at 5900ms. Timer
    // and slide have then run for 600 + 300ms, which puts x at 90 and leaves 100ms on the timer.
    scope.after(5s, [&] {
        timer.resume();
        runtime.animator().resume("slide");
    });
    runtime.advance(5300ms);
    EXPECT_FALSE(fired);
    EXPECT_NEAR(node.position.x, 90, 0.01);
    runtime.advance(100ms);
    EXPECT_TRUE(fired);
}

TEST_F(RuntimeTest, ATransitionStartsFromWhereItsDelayLeavesTheNode) {
    int completions = 0;
    node.animateTo(
        {.x = 100, .scale = 3},
        {.time = 100ms, .delay = 50ms, .easing = easing::inQuad, .onComplete = [&] { ++completions; }});
    // Moved during the delay, the node starts from 20 and not from 0. Halfway through, inQuad
    // gives 0.25, and 20 + 0.25 * 80 is 40.
    node.position.x = 20;
    // The idle time is how long nothing has to happen: the rest of the delay, then zero while the
    // node moves, then no value once there is nothing to wait for.
    EXPECT_EQ(runtime.idleTime(), 50ms);
    runtime.advance(100ms);
    EXPECT_FLOAT_EQ(node.position.x, 40);
    EXPECT_EQ(runtime.idleTime(), 0ms);
    runtime.advance(1s);
    EXPECT_EQ(node.scale, (Vec2{3, 3}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runtime.idleTime(), std::nullopt);
}

TEST_F(RuntimeTest, ACancelledTransitionReportsItsEndValuesAndNeverCompletes) {
    Transition fade = scope.animateFrom(node, {.alpha = 0}, {.time = 1s, .onComplete = [] { FAIL(); }});
    EXPECT_EQ(node.alpha, 0);
    runtime.advance(250ms);
    // cancel returns the values the fade was heading for, yet leaves the node where it is, a
    // quarter of the way along.
    EXPECT_EQ(fade.cancel().alpha, 1);
    runtime.advance(1s);
    EXPECT_FLOAT_EQ(node.alpha, 0.25F);
}

TEST_F(RuntimeTest, ABlinkGoesOnForEver) {
    scope.blink(node, {.time = 2s});
    // One blink goes out and back in 2s, so 21s ends halfway through the eleventh, at its darkest.
    runtime.advance(21s);
    EXPECT_FLOAT_EQ(node.alpha, 0);
    runtime.advance(1s);
    EXPECT_FLOAT_EQ(node.alpha, 1);
}

TEST_F(RuntimeTest, EverythingEndsWithItsOwner) {
    scope.after(1ms, [] { FAIL(); });
    scope.listen<Ping>([](Ping) { FAIL(); });
    scope.animate(node, {.x = 5});
    const Callback<> reply = scope.bind([] { FAIL(); });
    scope.clear();

    runtime.events().raise(Ping{});
    reply();
    runtime.advance(1s);
    EXPECT_TRUE(reply.abandoned());
    EXPECT_EQ(node.position.x, 0);
    // None of the three counts can be negative, so a sum of zero means that each is zero.
    EXPECT_EQ(runtime.scheduler().timerCount() + runtime.animator().transitionCount() +
                  runtime.events().listenerCount(),
              0);
}

TEST_F(RuntimeTest, ANodeMayRemoveItselfOrItsParentFromAnyCallback) {
    using Arm = std::function<void(Node&, std::function<void()>)>;
    const std::vector<Arm> triggers{
        [](Node& n, auto act) { n.every(10ms, act); },
        [](Node& n, auto act) { n.animateTo({.alpha = 0.5F}, {.time = 10ms, .onStart = act}); },
        [](Node& n, auto act) { n.animateTo({.alpha = 0.5F}, {.time = 10ms, .onComplete = act}); },
        [](Node& n, auto act) { n.listen<FrameEvent>([act](FrameEvent) { act(); }); },
        [](Node& n, auto act) { n.onTap = act; },
        [](Node& n, auto act) {
            n.onTouch = [act](const Touch&) {
                act();
                return true;
            };
        },
    };
    for (const Arm& arm : triggers) {
        for (const bool withParent : {false, true}) {
            Node& parent = node.add<Group>();
            Node& child = parent.add<Node>(Vec2{50, 50});
            int calls = 0;
            // The callback removes its own node and then still writes to it. The node and the
            // captured variables must therefore live until the callback returns, not just until
            // remove does.
            arm(child, [&] {
                (withParent ? parent : child).remove();
                child.rotation = static_cast<float>(++calls);
            });
            // Every way of arming gets both a tap and some time, whichever it needs. The single
            // call shows that a repeating timer, too, ends with its node.
            tap({1, 1});
            wait(100ms);
            EXPECT_EQ(calls, 1);
            // Without withParent the parent is still there and would lie under the next round's
            // tap.
            node.removeChildren();
        }
    }
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    using namespace easing;
    for (const Easing curve :
         {inQuad, outQuad, inOutQuad, inExpo, outExpo, inOutExpo, inBack, outBack, outBounce, outElastic}) {
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(1), 1, 1e-5);
        for (int step = 1; step <= 1000; ++step) {
            const float t = static_cast<float>(step) / 1000;
            // A step of 0.001 may change the value by at most 0.03. Values below 0 or above 1 are
            // allowed on the way, as the back and elastic curves overshoot.
            ASSERT_NEAR(curve(t), curve(t - 0.001F), 0.03);
        }
    }
}

} // namespace
} // namespace vorbela

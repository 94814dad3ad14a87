/*
 * Checks the order in which scenes and overlays are made, shown, hidden and destroyed. Each
 * RecordingScene writes its events into one shared Diary, and a test compares the lines that a
 * request produced. A reaction can be tied to a line, so that a test acts from inside the very
 * event that wrote it. The fixture defines four scenes, shows "a" and discards its opening events,
 * so each test starts from there.
 */
#include "platform/scenes/SceneManager.h"
#include "support/FakeHost.h"

#include <utility>

namespace vorbela {
namespace {

using testing::ElementsAre;

constexpr SceneId<> A{"a"};
constexpr SceneId<> B{"b"};
constexpr SceneId<> POPUP{"popup"};
constexpr SceneId<> OTHER_POPUP{"other"};

/// Writes every event down, and runs the test's reaction to it.
struct Diary {
    void write(const std::string& line) {
        lines.push_back(line);
        // The reaction is taken out of the map before it runs. It therefore runs once, even if the
        // same line is written again, and may itself cause further lines or add reactions.
        if (auto reaction = reactions.extract(line)) {
            reaction.mapped()();
        }
    }

    std::vector<std::string> lines;
    std::map<std::string, std::function<void()>> reactions;
};

class RecordingScene final : public Scene {
public:
    RecordingScene(Runtime& runtime, std::string_view name, Diary& diary)
        : Scene(runtime), name_(name), diary_(diary) {
        note("made");
    }

private:
    void note(const std::string& event) { diary_.write(name_ + " " + event); }

    void created() override {
        // The node is centred on the origin, so a tap at (1, 1) hits it.
        view().add<Node>(Vec2{200, 200}).onTap = [this] {
            note("tapped");
            // The first note may run a reaction that destroys this scene. The second uses name_
            // and diary_ afterwards, and so needs the object to be still alive.
            note("still there");
        };
        note("created");
    }
    void willEnter() override { note("willEnter"); }
    void entered() override {
        // Belongs to the visit and not to the scene: once the scene has been left, the note must
        // not come.
        visit_.after(10s, [this] { note("timer"); });
        note("entered");
    }
    void willExit() override { note("willExit"); }
    void exited() override { note("exited"); }
    void destroyed() override { note("destroyed"); }
    void overlayOpened(std::string_view name) override { note("under " + std::string(name)); }
    void overlayClosed(std::string_view name) override { note("rid of " + std::string(name)); }

    std::string name_;
    // Only referred to, so the diary has to outlive every scene.
    Diary& diary_;
};

struct Scenes : testing::Test, FakeHost {
    Scenes() {
        for (const auto id : {A, B, POPUP, OTHER_POPUP}) {
            scenes.define(id,
                          [this, id] { return std::make_unique<RecordingScene>(runtime, id.name, diary); });
        }
        scenes.goTo(A, {}, SceneEffect::None);
        settled();
    }

    std::vector<std::string> settled() {
        // Two seconds are enough for any effect to finish but too short for the 10s timer of a
        // visit. The lines are handed over and the diary begins empty again.
        wait(2s);
        return std::exchange(diary.lines, {});
    }

    Diary diary;
    // Declared after the diary, and so destroyed before it, because scenes may still write while
    // they go.
    SceneManager scenes{stage};
};

TEST_F(Scenes, AChangeRunsItsEventsInOrderAndTakesNoTouch) {
    scenes.goTo(B);
    wait(100ms);
    // The change is still running after 100ms, so neither scene may note a tap. "a timer" is
    // missing as well, although more than 10s have passed since "a" was entered.
    tap({1, 1});
    wait(10s);
    EXPECT_THAT(settled(), ElementsAre("a willExit", "b made", "b created", "b willEnter", "a exited",
                                       "b entered", "b timer"));
}

TEST_F(Scenes, ALeftSceneKeepsItsViewUntilItIsPurgedAndItsObjectUntilItIsRemoved) {
    const auto returnAfter = [&](const std::function<void()>& discard) {
        scenes.goTo(B, {}, SceneEffect::None);
        // Takes away what leaving "a" wrote, so the lines returned begin with the effect of
        // discard.
        settled();
        discard();
        scenes.goTo(A, {}, SceneEffect::None);
        auto lines = settled();
        std::erase_if(lines, [](const std::string& line) { return line[0] == 'b' || line == "a entered"; });
        return lines;
    };
    EXPECT_THAT(returnAfter([] {}), ElementsAre("a willEnter"));
    // Purging costs the view, which is created anew on the return, but the object stays and is not
    // made again. Removing costs both, hence the extra "a made" below.
    EXPECT_THAT(returnAfter([&] { scenes.purgeOthers(); }),
                ElementsAre("a destroyed", "a created", "a willEnter"));
    EXPECT_THAT(returnAfter([&] { scenes.removeOthers(); }),
                ElementsAre("a destroyed", "a made", "a created", "a willEnter"));
}

TEST_F(Scenes, RequestsDuringAChangeWaitAndARepeatedOneIsDropped) {
    scenes.goTo(B);
    // "b" is already on its way, so this request vanishes and does not cause a second round of
    // events. The overlay waits for "b entered".
    scenes.goTo(B);
    scenes.showOverlay(POPUP, {}, OverlayEffect::None);
    EXPECT_THAT(settled(), ElementsAre("a willExit", "b made", "b created", "b willEnter", "a exited",
                                       "b entered", "popup made", "popup created", "popup willEnter",
                                       "b under popup", "popup entered"));
}

TEST_F(Scenes, AnOverlayIsModalAndIsReplacedByTheNext) {
    scenes.showOverlay(POPUP);
    settled();
    // Only the popup notes the tap, although the node of "a" lies at the same place.
    tap({1, 1});
    scenes.showOverlay(OTHER_POPUP);
    // The old overlay is gone entirely, "popup destroyed" included, before the next is made.
    EXPECT_THAT(settled(), ElementsAre("popup tapped", "popup still there", "popup willExit", "popup exited",
                                       "a rid of popup", "popup destroyed", "other made", "other created",
                                       "other willEnter", "a under other", "other entered"));
}

TEST_F(Scenes, AScreenHearsOfAFadingOverlayBeforeItLeaves) {
    scenes.showOverlay(POPUP);
    settled();
    scenes.hideOverlay();
    scenes.goTo(B);
    // The change of scene does not wait for the fade. "a" is told that it is rid of the popup
    // before its own exit begins, while "popup exited" comes in the middle of the change; without
    // a change it would come first.
    EXPECT_THAT(settled(),
                ElementsAre("popup willExit", "a rid of popup", "a willExit", "b made", "b created",
                            "b willEnter", "popup exited", "popup destroyed", "a exited", "b entered"));
}

TEST_F(Scenes, ASceneMayHaveItselfRemovedFromItsOwnTouch) {
    diary.reactions["a tapped"] = [&] { scenes.goTo(B, {}, SceneEffect::None); };
    diary.reactions["b entered"] = [&] { scenes.removeOthers(); };
    tap({1, 1});
    const auto lines = settled();
    // Without an effect the whole change runs inside the note of the tap, so "a" is destroyed
    // while its handler is still at work. The object has to be kept until the handler returns,
    // which the last line shows.
    EXPECT_THAT(std::vector(lines.end() - 2, lines.end()), ElementsAre("a destroyed", "a still there"));
}

} // namespace
} // namespace vorbela

/*
 * Shows alerts through the device's dialogs and examines the sheets that result: where their words
 * stand on the system layer, which buttons can be pressed and which index comes back. Answers are
 * bound to the fixture's scope, so clearing it takes away the sheet together with its callback.
 */
#include "host/HostFixture.h"
#include "host/dialogs/SystemSheet.h"
#include "platform/core/Utf8.h"
#include "platform/display/Shapes.h"

namespace vorbela::host {
namespace {

using testing::ElementsAre;

struct SheetDialogsTest : HostFixture {
    void ask(Alert alert) {
        device.dialogs.show(std::move(alert), scope.bind([this](int button) { answers.push_back(button); }));
    }

    /// Where those words show on a sheet.
    std::optional<Vec2> placeOf(std::string_view words) const {
        for (const auto& sight : host->stage().look(host->stage().system())) {
            if (sight.caption.words == words) {
                return sight.center;
            }
        }
        return std::nullopt;
    }

    std::vector<int> answers;
};

TEST_F(SheetDialogsTest, StackAndAnswerFromTheTop) {
    ask({"First", "", {"No", "Yes"}});
    ask({"Second", "", {"A", "B", "C"}});
    EXPECT_FALSE(host->press("Yes"));
    EXPECT_FALSE(placeOf("Yes"));
    host->tap(placeOf("C").value());
    EXPECT_EQ(host->topDialog().value().title, "First");
    EXPECT_TRUE(host->press("Yes"));
    // "Second" covers "First", so "Yes" is out of reach until "C" is tapped. That gives index 2
    // first, and "Yes" then gives 1.
    EXPECT_THAT(answers, ElementsAre(2, 1));
    EXPECT_FALSE(host->topDialog());
}

TEST_F(SheetDialogsTest, TakeAllInputButStopNoTimerAndGoWithTheirOwner) {
    using enum Touch::Phase;
    std::vector<Touch::Phase> phases;
    int keys = 0;
    scene.add<TouchBlocker>().onTouch = [&phases](const Touch& touch) {
        phases.push_back(touch.phase);
        return true;
    };
    scene.listen<KeyEvent>([&keys](const KeyEvent&) { ++keys; });
    // The timer belongs to the scene below the sheet and must run on while the alert is up.
    // Clearing the scope is what removes this alert, which was given no buttons.
    scene.after(1s, [this] { scope.clear(); });

    // This touch begins before the alert appears, so the sheet's arrival cancels it. Its end, the
    // tap and the key that follow must not reach the scene.
    host->touch(Began, {5, 5});
    ask({"Wait"});
    host->touch(Ended, {5, 5});
    host->tap({5, 5});
    host->pressKey(KeyEvent::Key::Back);
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    EXPECT_EQ(keys, 0);

    host->wait(1s);
    EXPECT_FALSE(placeOf("Wait"));
    host->tap({5, 5});
    host->pressKey(KeyEvent::Key::Back);
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled, Began, Ended));
    // One press of Back counts twice, once down and once up.
    EXPECT_EQ(keys, 2);
}

TEST_F(SheetDialogsTest, KeepEveryButtonWithinReachHoweverLongTheAlert) {
    Alert alert{"Long", std::string(3000, 'w'), std::vector<std::string>(12, "A label too long for a row")};
    alert.buttons.front() = "First";
    alert.buttons.back() = "Last";
    ask(alert);
    const Vec2 first = placeOf("First").value();
    EXPECT_FALSE(placeOf("Last"));
    // Twelve wide buttons under 3000 letters do not fit, so "Last" starts out of sight. Turning
    // the wheel over "First" has to bring it onto the screen, where it answers with index 11.
    host->stage().wheel(first, -1000);
    const Vec2 last = placeOf("Last").value();
    EXPECT_TRUE(Rect::at({}, SCREEN_SIZE).contains(last));
    host->tap(last);
    EXPECT_THAT(answers, ElementsAre(11));
}

TEST_F(SheetDialogsTest, HoldAsMuchOfATextAsAnAlertCan) {
    const std::string kept(SystemSheet::MOST_TEXT_BYTES, 'k');
    ask({"Kept", kept, {"OK"}});
    EXPECT_EQ(host->topDialog().value().text, kept);
    // Of two bytes each, so that a cut could fall inside one.
    std::string huge = "x";
    while (huge.size() < 7'000'000) {
        huge += "è";
    }
    ask({"Cut", huge, {"OK"}});
    const std::string shown = host->topDialog().value().text;
    // The ellipsis comes on top of the limit. As "x" takes the first byte, each "è" starts at an
    // odd offset, and a cut after an even number of bytes would split one.
    EXPECT_LE(shown.size(), SystemSheet::MOST_TEXT_BYTES + std::string_view("…").size());
    EXPECT_TRUE(shown.ends_with("è…"));
    EXPECT_EQ(utf8::repaired(shown), shown);
    EXPECT_TRUE(huge.starts_with(shown.substr(0, shown.size() - std::string_view("…").size())));
}

} // namespace
} // namespace vorbela::host

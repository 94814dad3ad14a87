/*
 * Tries the button, label, picture and text field by adding them to the root of a started game,
 * sending touches and typing through the host, and reading back what shows. The fixture gives a
 * button a different picture for each look, so the name of the picture on screen tells its state.
 * Listeners made by the fixture write into one list, which shows what was called and in what
 * order.
 */
#include "play/spare/SpareFixture.h"
#include "ui/spare/BoundedLabel.h"
#include "ui/spare/Gfx.h"
#include "ui/spare/ImageButton.h"
#include "ui/spare/RoundedTextField.h"

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Touch::Phase;

constexpr Vec2 INSIDE{100, 100};
// Buttons here are 80 wide and placed at INSIDE, so a point 200 further right is well off them.
constexpr Vec2 OUTSIDE{300, 100};

struct SpareWidgets : SpareFixture {
    ImageButton::Face face(const char* frame) const {
        return NodeRef<>(game().sprites.newImageRect(root(), "fake", frame, {.size = Vec2{80, 20}}));
    }

    ImageButton& addButton(ImageButton::Options button) const {
        button.normal = face("sign1");
        button.over = face("sign2");
        button.disabled = face("sign3");
        button.at = INSIDE;
        return newButton(root(), game().sound, std::move(button));
    }

    std::function<bool(const Touch&)> note(const char* what) {
        // Keeps the pointer and not a copy of the text, so the text must outlive the listener, as
        // a string literal does.
        return [this, what](const Touch&) {
            heard.emplace_back(what);
            return true;
        };
    }

    std::vector<std::string> heard;
};

TEST_F(SpareWidgets, AButtonFollowsTheFingerAndActsWhenItLiftsInside) {
    const auto onEvent = [this](const ImageButton::Release& release) {
        heard.push_back(release.id.value());
        return true;
    };
    // Both listeners are given, but only onEvent is heard: the list stays empty through the
    // presses below.
    addButton({.onPress = note("press"), .onEvent = onEvent, .id = "play"});
    host().touch(Began, INSIDE);
    EXPECT_THAT(images(), ElementsAre("sign2"));
    EXPECT_EQ(host().takeSounds().size(), 1U);
    host().touch(Moved, OUTSIDE);
    EXPECT_THAT(images(), ElementsAre("sign1"));
    host().touch(Moved, INSIDE);
    EXPECT_THAT(images(), ElementsAre("sign2"));
    // Neither a cancelled touch nor a finger that lifts outside sets the button off.
    host().touch(Cancelled, INSIDE);
    host().swipe(INSIDE, OUTSIDE);
    EXPECT_THAT(heard, IsEmpty());

    // Lifts at 140, 110, half a width and half a height from INSIDE, which still counts as inside.
    host().swipe(INSIDE, INSIDE + Vec2{40, 10});
    EXPECT_THAT(heard, ElementsAre("play"));
    EXPECT_THAT(images(), ElementsAre("sign1"));
}

TEST_F(SpareWidgets, AButtonsStatusDecidesItsLookAndWhetherItListens) {
    using enum ImageButton::Status;
    auto& button = addButton({.onPress = note("press"), .onRelease = note("release")});
    // A tap on a listening button is heard twice, as press and as release. Inactive keeps the
    // normal picture, so the look alone does not tell whether the button listens.
    const auto expect = [&](ImageButton::Status status, bool listens) {
        EXPECT_EQ(button.status(), status);
        EXPECT_THAT(images(), ElementsAre(status == Disabled ? "sign3" : "sign1"));
        heard.clear();
        host().tap(INSIDE);
        EXPECT_EQ(heard.size(), listens ? 2U : 0U);
    };
    button.removeListeners();
    expect(Inactive, false);
    button.resumeListeners();
    expect(Enabled, true);
    button.setEnabled(false);
    // Resuming the listeners does not undo setEnabled(false): the button stays disabled and deaf.
    button.resumeListeners();
    expect(Disabled, false);
    button.setEnabled(true);
    // This changes the status and the picture but leaves the listeners on, so the tap is still
    // heard twice.
    button.setToggle(false);
    expect(Disabled, true);
    EXPECT_THAT(host().takeSounds(), IsEmpty());
}

TEST_F(SpareWidgets, ACaptionIsEmbossedByItsBrightnessAndSurvivesAPress) {
    // The two greys lie on either side of the step. At 128 the highlight has an alpha of 20/255
    // and the shadow 128/255; at 127 they are 140/255 and 20/255.
    for (const auto& [grey, highlight, shadow] : {std::array{128.F, 20.F, 128.F}, {127, 140, 20}}) {
        auto& button = newButton(root(), game().sound,
                                 {.normal = FileRef{"images/logo.png"},
                                  .text = "A",
                                  .textColor = {grey, grey, grey},
                                  .emboss = true,
                                  .at = INSIDE});
        button.setText("B");
        host().tap(INSIDE);
        // An embossed caption is three texts, the first two being the highlight and the shadow.
        // All of them must take the new words.
        ASSERT_THAT(texts(), ElementsAre("B", "B", "B"));
        const auto& parts = button.children().back()->children();
        EXPECT_FLOAT_EQ(dynamic_cast<Text&>(*parts[0]).style().color.a, highlight / 255);
        EXPECT_FLOAT_EQ(dynamic_cast<Text&>(*parts[1]).style().color.a, shadow / 255);
        // Removed before the next turn, or its texts would be counted with those of the next
        // button.
        button.remove();
    }
}

TEST_F(SpareWidgets, ALabelStaysAlignedWhenItsTextChanges) {
    constexpr Rect BOUNDS{20, 30, 200, 50};
    for (const auto& [align, side] :
         {std::pair{Align::Left, 0.F}, {Align::Center, 0.5F}, {Align::Right, 1.F}}) {
        auto& label = newLabel(root(), {.bounds = BOUNDS, .text = "1", .align = align});
        label.setText("1000");
        // The side is a fraction of the width: for these bounds 0 is x = 20, 0.5 is 120 and 1 is
        // 220. That point must stay put while the text grows from one digit to four.
        EXPECT_LT((label.screenBounds().pointAt({side, 0}) - BOUNDS.pointAt({side, 0})).length(), 0.01F);
        label.setTextColor({.red = 0});
        // Only red was given, and green and blue come out as 1.
        EXPECT_EQ(dynamic_cast<Text&>(*label.children().front()).style().color, (Color{0, 1, 1}));
    }
}

TEST_F(SpareWidgets, APictureGoesByItsReferencePointUnlessItIsABackdrop) {
    const auto centerOf = [this](Vec2 size, auto... referencePoint) {
        return newGfx(root(), "images/logo.png", size, {}, referencePoint...).bounds().center();
    };
    // With no reference point the picture's top left corner lies at the origin, so its center is
    // half its size away. With BOTTOM the middle of its lower edge lies there, so the center is 80
    // above.
    EXPECT_EQ(centerOf({302, 160}), (Vec2{151, 80}));
    EXPECT_EQ(centerOf({302, 160}, anchors::BOTTOM), (Vec2{0, -80}));
    // Pictures of these three sizes are taken as backdrops: they go to the middle of the screen
    // whatever reference point is given.
    for (const Vec2 size : {Vec2{100, 320}, {380, 570}, {570, 380}}) {
        EXPECT_EQ(centerOf(size, anchors::BOTTOM), SCREEN_CENTER);
    }
}

TEST_F(SpareWidgets, ATextFieldMovesAndEndsWithItsFrame) {
    int edits = 0;
    const auto listener = [&edits](TextField::Phase phase) { edits += phase == TextField::Phase::Editing; };
    // Counted before the field exists, to check at the end that it leaves no listener behind.
    const std::size_t listeners = runtime().events().listenerCount();
    auto& field = newTextField(
        root(), {.y = 50, .left = 10, .top = 0, .width = 200, .listener = listener, .text = "A"});
    // The position is the field's center: left 10 plus half of 200 gives 110. Since y is given,
    // top has no effect.
    EXPECT_EQ(field.position, (Vec2{110, 50}));

    field.position = {300, 200};
    host().tap(field.position);
    host().type("da");
    EXPECT_EQ(field.textField.text(), "Ada");
    field.remove();
    // The field is gone, so this is not heard. The one edit counted is that of "da", typed in one
    // go.
    host().type("!");
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(runtime().events().listenerCount(), listeners);
}

} // namespace
} // namespace vorbela

/*
 * Checks what the display layer draws and which node hears a touch or a key, without a real
 * screen. Nodes are put on the fake host's stage, then either rendered into a list of commands or
 * driven with taps, swipes, wheel turns and typed text. Callbacks add words to one shared list, so
 * a single comparison covers who was called, how often and in which order. Line breaking and
 * screen fitting need no stage and are tested as plain functions.
 */
#include "platform/display/LineBreaking.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollList.h"
#include "platform/widgets/TextField.h"
#include "support/FakeHost.h"

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DisplayTest : testing::Test, FakeHost {
    // Each call renders into a fresh list, so the commands are those of one frame and do not pile
    // up.
    DrawList draw() const {
        DrawList list;
        stage.render(list);
        return list;
    }

    Node& root = stage.top();
    std::vector<std::string> heard;
};

TEST_F(DisplayTest, AnchorsScalesAndTurnsCarryOverToChildren) {
    Node& parent = root.addAt<Group>({100, 100});
    parent.rotation = 90;
    parent.scale = {-2, 1};
    Node& child = parent.addAt<Node>({10, 0}, Vec2{20, 10});
    child.anchor = anchors::TOP_LEFT;

    EXPECT_EQ(child.bounds(), (Rect{10, 0, 20, 10}));
    // The child's corner (10, 0) is scaled to (-20, 0), turned to (0, -20) and lands at (100, 80);
    // the opposite one, (30, 10), lands at (90, 40). The box around both starts at (90, 40) and
    // measures 10 by 40.
    EXPECT_LT((child.screenBounds().topLeft() - Vec2{90, 40}).length(), 1e-3);
    EXPECT_LT((child.screenBounds().size() - Vec2{10, 40}).length(), 1e-3);
    // (95, 60) is the middle of that box. Local coordinates count from the node's centre, even
    // though its anchor is the top left corner.
    EXPECT_LT(child.screenToLocal({95, 60}).length(), 1e-3);
}

TEST_F(DisplayTest, ATrimmedFrameKeepsItsPlaceAndInheritsOpacityAndTint) {
    // The texture has 200 pixels a side but the sheet counts in 100 units, and source is a share
    // of the sheet: 50/100, 0/100, 10/100 and 20/100.
    const auto sheet =
        std::make_shared<ImageSheet>(ImageSheet{FakeGraphics::blankTexture({200, 200}),
                                                {100, 100},
                                                {{"cut", {50, 0, 10, 20}, {5, 10}, Vec2{40, 40}}}});
    Node& parent = root.add<Group>();
    parent.alpha = 0.5F;
    parent.tint = {255, 0, 255};
    parent.addAt<Image>({20, 20}, Picture{sheet}).alpha = 0.5F;

    const auto picture = std::get<DrawPicture>(draw().commands.at(0).what);
    EXPECT_EQ(picture.source, (Rect{0.5F, 0, 0.1F, 0.2F}));
    // The untrimmed 40 by 40 picture is centred on (20, 20) and so begins at (0, 0); the cut piece
    // sits (5, 10) inside it. Opacity is 0.5 times 0.5, and the colour is not multiplied by it.
    EXPECT_EQ(picture.corners[0], (Vertex{{5, 10}, {1, 0, 1, 0.25F}}));
    EXPECT_EQ(picture.corners[2].position, (Vec2{15, 30}));
}

TEST_F(DisplayTest, AMissingPictureIsNamedAndDrawsNothing) {
    root.add<Image>(FileRef{"images/none.png"}, Vec2{10, 10});
    EXPECT_THAT(draw().commands, IsEmpty());
    EXPECT_THAT(logLines, ElementsAre("missing picture: images/none.png"));
}

TEST_F(DisplayTest, ASpritePlaysItsLoopsAndStopsOnTheLastFrame) {
    // Four pictures in 400ms make 100ms each, and two loops end at 800ms. After 550ms the second
    // loop is 150ms old and shows its second frame.
    auto& sprite = root.add<Sprite>(nullptr, Sequence{.start = 3, .count = 4, .time = 400ms, .loopCount = 2});
    sprite.play([&] { heard.emplace_back("ended"); });
    wait(550ms);
    EXPECT_EQ(sprite.frame(), 2);
    wait(1s);
    // Frames and start count from 1 but index counts from 0, so pictures 3 to 6 have the indices 2
    // to 5.
    EXPECT_EQ(sprite.picture.index, 5);
    EXPECT_THAT(heard, ElementsAre("ended"));
}

TEST_F(DisplayTest, ATapGoesToTheFrontmostNodeThatShows) {
    const auto addTarget = [&](Node& parent, const char* name) -> Node& {
        // Every target covers (0, 0) to (100, 100) in its parent, and later ones lie in front. The
        // fill is TRANSPARENT for "front" too, so a clear colour does not stop a tap, whereas an
        // alpha of 0 does.
        Node& node = parent.addAt<Rectangle>({50, 50}, Vec2{100, 100}, TRANSPARENT);
        node.onTap = [this, name] { heard.emplace_back(name); };
        return node;
    };
    addTarget(root, "back");
    addTarget(root, "front");
    addTarget(root, "invisible").visible = false;
    addTarget(root, "transparent").alpha = 0;
    addTarget(root, "flat").scale.x = 0;
    // The container is 10 by 10 and (50, 50) lies outside it, so its large child is cut off there
    // and cannot be touched.
    addTarget(root.add<Container>(Vec2{10, 10}), "clipped");

    tap({50, 50});
    // The finger lifts while still on the target, but after 20 units of travel it no longer counts
    // as a tap.
    swipe({50, 50}, {70, 50});
    EXPECT_THAT(heard, ElementsAre("front"));
}

TEST_F(DisplayTest, AButtonActsOnlyForAFingerThatComesDownAndLiftsOnIt) {
    auto& button = root.addAt<Button>(
        {50, 50}, ButtonOptions{.size = Vec2{40, 40}, .onRelease = [&] { heard.emplace_back("released"); }});
    // The button reaches from 30 to 70. Sliding off it, sliding onto it, a cancelled touch and a
    // disabled button must all stay silent.
    swipe({50, 50}, {200, 50});
    swipe({200, 50}, {50, 50});
    stage.touch(Touch::Phase::Began, {50, 50});
    stage.cancelTouch();
    stage.touch(Touch::Phase::Ended, {50, 50});
    button.setEnabled(false);
    tap({50, 50});
    EXPECT_THAT(heard, IsEmpty());

    button.setEnabled(true);
    // Moving 25 units within the button still releases it, unlike onTap, which a swipe of 20 does
    // not set off.
    swipe({40, 50}, {65, 50});
    EXPECT_THAT(heard, ElementsAre("released"));
}

TEST_F(DisplayTest, AListBuildsOnlyItsVisibleRowsAndTellsADragFromATap) {
    const auto renderRow = [&](Node& row, std::size_t index) {
        // index is copied because the button's callback runs long after this call has returned.
        // The button is centred 40 right of the row's middle, so it spans 80 to 100 across the
        // list.
        row.addAt<Button>({40, 0}, ButtonOptions{.size = Vec2{20, 20}, .onRelease = [&, index] {
                                                     heard.push_back("button " + std::to_string(index));
                                                 }});
    };
    auto& list = root.addAt<ScrollList>({50, 50},
                                        ScrollListOptions{.size = {100, 100},
                                                          .rowHeight = 50,
                                                          .onRowRender = renderRow,
                                                          .onRowTap = [&](std::size_t index) {
                                                              heard.push_back("row " + std::to_string(index));
                                                          }});
    list.setRowCount(5000);

    // This drag begins on a button and the next on bare row. Both scroll by 50 and neither counts
    // as a press.
    swipe({90, 75}, {90, 25});
    swipe({10, 75}, {10, 25});
    EXPECT_EQ(list.offset(), 100);
    // With an offset of 100, y 25 is 125 into the content, in row 2, and y 75 is 175, in row 3.
    // There the button takes the tap and the row does not hear it.
    tap({10, 25});
    tap({90, 75});
    EXPECT_THAT(heard, ElementsAre("row 2", "button 3"));

    // The huge turn has to stop at the end of the content, where exactly two rows of 50 fill the
    // height of 100.
    stage.wheel({50, 50}, -1e9F);
    EXPECT_EQ(list.content().children().size(), 2);
    EXPECT_NE(list.rowAt(4999), nullptr);
}

TEST_F(DisplayTest, OnlyTheFocusedFieldTakesWhatIsTyped) {
    auto& name = root.addAt<TextField>({50, 20}, TextFieldOptions{.size = {100, 20}});
    auto& secret = root.addAt<TextField>(
        {50, 60}, TextFieldOptions{.size = {100, 20}, .inputType = TextFieldOptions::InputType::Password});
    tap({50, 20});
    // The line break does not enter the text, and Backspace takes away the whole ò, which is two
    // bytes long.
    runtime.events().raise(TextInputEvent{"però\n"});
    runtime.events().raise(KeyEvent{KeyEvent::Key::Backspace});
    tap({50, 60});
    runtime.events().raise(TextInputEvent{"è1"});

    EXPECT_EQ(name.text(), "per");
    EXPECT_EQ(secret.text(), "è1");
    // The password shows one dot per character, two for the three bytes of "è1".
    EXPECT_THAT(texts(), ElementsAre("per", "••"));
}

TEST_F(DisplayTest, ATextShrinksToFitItsBox) {
    const auto& text = root.add<Text>("uno due tre quattro cinque sei",
                                      TextStyle{.size = 20, .width = 100, .maxHeight = 30});
    EXPECT_LE(text.size.y, 30);
    // A text that drew nothing would also fit the height, so the commands are counted as well.
    EXPECT_EQ(draw().commands.size(), 2);
}

TEST(LineBreaking, BreaksAtSpacesAndNeverInsideACharacter) {
    const MeasureText bytes = [](std::string_view text) { return static_cast<float>(text.size()); };
    // Width is the number of bytes here and an accented letter has two. "aa bb" fills the 5
    // exactly; "àè" stops at 4, because a third letter would need 6 and may not be split.
    EXPECT_THAT(breakLines("aa bb cc\n\nàèìòù", 5, bytes), ElementsAre("aa bb", "cc", "", "àè", "ìò", "ù"));
    EXPECT_THAT(breakLines("", 5, bytes), ElementsAre(""));
    // The ellipsis takes 3 bytes, so "àè…" is 7 wide, and one more letter would make 9.
    EXPECT_EQ(shortenLine("àèìòù", 8, bytes), "àè…");
}

TEST(Screen, LetterboxesAndChoosesThePicturesByScale) {
    const Screen wide = Screen::fittedTo({1920, 1080});
    EXPECT_NEAR(wide.visible.width, 568.9, 0.1);
    EXPECT_EQ(wide.toPixels().apply(SCREEN_CENTER), (Vec2{960, 540}));
    // 1920 pixels for 568.9 units is a scale of about 3.4, which still takes the @2x pictures.
    EXPECT_STREQ(wide.imageSuffix(), "@2x");
    // On a tall, narrow screen the visible part ends where the backdrop does.
    EXPECT_EQ(Screen::fittedTo({480, 2000}).visible.height, BACKDROP.height);
    EXPECT_STREQ(Screen::fittedTo({800, 600}).imageSuffix(), "");
    EXPECT_STREQ(Screen::fittedTo({1920, 1280}).imageSuffix(), "@4x");
}

} // namespace
} // namespace vorbela

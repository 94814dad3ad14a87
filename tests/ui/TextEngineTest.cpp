/*
 * Checks the text engine against numbers that can be worked out by hand: glyph positions, line
 * breaks, timed transitions and deformations. The `mono` charset makes this easy, with glyphs and
 * spaces that are 10 wide, and time passes only as far as a test moves it. The engine makes the
 * texts and hands out references, so a test must not touch a text once the engine has deleted it.
 */
#include "support/KitFixture.h"
#include "ui/text/FontDescriptor.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Mode = InOutEffect::Mode;

/// With "mono", a charset whose every glyph is a square of 10.
struct BitmapText : KitFixture {
    BitmapText() {
        const std::string characters = "abcdefgh-";
        // A glyph's picture index is its place in `characters`, so 'c' has 2. Bytes left out, such
        // as '?' and 'z', serve as the missing ones.
        engine.AddCharset("mono", {std::vector(characters.size(), Frame{.area = {0, 0, 10, 10}})},
                          "fonts/digits", characters, {.spaceWidth = 10});
    }

    FXText& mono(std::string text, TextOptions options = {}) {
        // Overwrites any font or text that the caller put into `options`.
        options.fontName = "mono";
        options.text = std::move(text);
        return engine.CreateText(root, std::move(options));
    }

    static std::vector<float> each(const FXText& text, const std::function<float(const FXChar&)>& property) {
        std::vector<float> values;
        // A space has no glyph, so "a b" gives two values.
        for (const FXChar* glyph : text.glyphs()) {
            values.push_back(property(*glyph));
        }
        return values;
    }

    static std::vector<float> xs(const FXText& text) {
        return each(text, [](const FXChar& glyph) { return glyph.position.x; });
    }

    // `Pointwise` compares the lengths as well, so a glyph too many or too few also fails.
    static auto near(const std::vector<float>& values) { return Pointwise(FloatNear(0.01F), values); }
};

TEST_F(BitmapText, TheShippedFontsHaveTheirFigures) {
    engine.ScaleCharset("wnump", 0.3F);
    const Charset& numbers = *engine.charset("wnump");
    EXPECT_FLOAT_EQ(numbers.lineHeight(), 18);
    EXPECT_FLOAT_EQ(numbers.entry('0')->offY, -4.5F);
    // A space at the end counts: 10.2 for the figure and 4.5 for the space.
    EXPECT_FLOAT_EQ(engine.GetLineWidth("wnump", "0 ").value(), 10.2F + 4.5F);
    EXPECT_FLOAT_EQ(engine.charset("wnum")->lineHeight(), 29.1F);
    EXPECT_FLOAT_EQ(engine.GetLineWidth("wnum", "1 2", 10).value(), 2 * 23.7F + 2 * 3);
}

TEST_F(BitmapText, BreaksLines) {
    // A bar forces a break: those at the start vanish, while one at the end leaves an empty line.
    // At a wrap width of 45 "aa bb" stays whole, as its letters make 40 and the space does not
    // push it over. A word that is too long is not cut, and a hyphen stays on the line it ends.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {""}},
        {"||a||b|", {"a", "", "b", ""}},
        {"aa bb cc", {"aa bb", "cc"}},
        {"aaaaaaaa b", {"aaaaaaaa", "b"}},
        {"aaa-bbbb", {"aaa-", "bbbb"}},
        {"a bbbbbbb|cc dd", {"a", "bbbbbbb", "cc dd"}},
    };
    for (const auto& [source, expected] : cases) {
        const FXText& text = mono(source, {.wrapWidth = 45});
        std::vector<std::string> lines;
        // Lines are numbered from 1, and the first number past the end stops the loop.
        for (int number = 1; text.getLine(number); ++number) {
            lines.push_back(*text.getLine(number));
        }
        EXPECT_EQ(lines, expected) << source;
    }
}

TEST_F(BitmapText, PlacesGlyphsAroundItsOrigin) {
    FXText& text =
        mono("abcd|a b",
             {.textFlow = Align::Center, .charSpacing = 2, .lineSpacing = 4, .charBaseLine = BaseLine::Top});
    // Glyphs stand 10 + 2 apart around 0. The second line is 34 wide, so its glyphs lie at -12 and
    // 12, with the space at 0. Two lines of 10 and a gap of 4 make 24, so their tops are at -12
    // and 2.
    EXPECT_THAT(xs(text), near({-18, -6, 6, 18, -12, 12}));
    EXPECT_THAT(each(text, [](const FXChar& glyph) { return glyph.position.y; }),
                near({-12, -12, -12, -12, 2, 2}));

    // The glyphs are now 10 apart, so the `charSpacing` of 2 no longer counts. The centred flow
    // does: the second line, 30 wide, starts 5 into the 40 of the first.
    text.setProperties([](TextOptions& options) { options.originX = Align::Left; });
    EXPECT_THAT(xs(text), near({5, 15, 25, 35, 10, 30}));
}

TEST_F(BitmapText, DrawsAMissingByteAsAnEOrSkipsIt) {
    const FXText& text = mono("a?b", {.originX = Align::Left});
    EXPECT_THAT(xs(text), near({5, 15, 25}));
    EXPECT_EQ(text.getLineWidth(1), 20);
    EXPECT_THAT(logLines, Contains("!!! Glowmark._DrawChars(): CHAR '?' NOT INCLUDED IN CHARSET 'mono'!"));
    // This charset has no 'e' to fall back on, so the '?' is left out.
    EXPECT_EQ(engine.CreateText(root, {.fontName = "wnum", .text = "1?2"}).glyphs().size(), 2);
}

TEST_F(BitmapText, UpdatesCharactersInPlaceOnlyWhenTheCountsMatch) {
    FXText& text = mono("abc");
    // The alpha is a mark on the glyph itself: it survives `updateChars`, which only swaps
    // pictures, and is back at 1 after `setText`.
    text.glyphs()[0]->alpha = 0.5F;
    text.updateChars("cba");
    EXPECT_EQ(text.glyphs()[0]->picture.index, 2);
    EXPECT_EQ(text.glyphs()[0]->alpha, 0.5F);
    text.setText("abc");
    EXPECT_EQ(text.glyphs()[0]->picture.index, 0);
    EXPECT_EQ(text.glyphs()[0]->alpha, 1);
}

TEST_F(BitmapText, TheRegistryRedrawsAndDeletesTheTextsOfACharset) {
    const NodeRef<FXText> text = mono("ab");
    engine.CreateText(root, {.fontName = "wnum"});
    engine.CreateText(root, {.fontName = "none"});
    mono("gone").remove();
    // Neither the text whose charset does not exist nor the removed one is counted.
    EXPECT_EQ(engine.textCount(), 2);

    engine.ScaleCharset("mono", 2);
    // Two glyphs of 20, centred, stand at -10 and 10 without any call on the text.
    EXPECT_THAT(xs(*text), near({-10, 10}));
    engine.RemoveCharset("mono");
    EXPECT_FALSE(text);
    engine.CleanUp();
    EXPECT_EQ(engine.textCount(), 0);
}

TEST_F(BitmapText, AnOffsetThatIsNotGivenChangesNothing) {
    engine.SetCharYOffset("mono", 'a', 3);
    engine.SetCharXOffset("mono", 'a', 20);
    engine.SetCharYOffset("mono", 'a', std::nullopt);
    engine.SetCharXOffset("mono", 'a', std::nullopt);
    EXPECT_EQ(engine.charset("mono")->entry('a')->offY, 3);
    // The horizontal offset replaces the width of 'a' rather than adding to it: 20 + 10 = 30.
    EXPECT_EQ(engine.GetLineWidth("mono", "ab"), 30);

    // Without a value only the vertical offset looks the charset up, and says what it lacks.
    engine.SetCharYOffset("none", 'a', std::nullopt);
    engine.SetCharXOffset("none", 'a', std::nullopt);
    engine.SetCharYOffset("mono", 'z', std::nullopt);
    // `ElementsAre` matches the whole log, so the calls for 'a' and the horizontal one for "none"
    // must have written nothing.
    EXPECT_THAT(logLines,
                ElementsAre("!!! Glowmark.SetCharOffset(): CHARSET 'none' NOT FOUND.",
                            "!!! Glowmark.SetCharOffset(): CHAR 'z' NOT INCLUDED IN CHARSET 'mono'!"));
}

TEST_F(BitmapText, TheOlderLoadersMakeUsableCharsets) {
    // The sample mixes line endings, indents a line, doubles spaces and has spaces inside quotes.
    // The second `x`, after the stray question mark, must not replace the first.
    const auto font = FontDescriptor::fromBmf(
        "info face=\"Two Words\" size=20\r\ncommon lineHeight=24 scaleW=64 scaleH=32\r\n"
        "  page id=0 file=\"fonts/a b.png\"\nchar id=65   x=1 y=2 width=8 height=9 yoffset=-3 xadvance=7 ? "
        "x=5");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->file, "fonts/a b.png");
    EXPECT_EQ(font->chars.at(0).area, (Rect{1, 2, 8, 9}));
    EXPECT_EQ(font->chars.at(0).yoffset, -3);
    EXPECT_EQ(font->spaceWidth(), 16);

    engine.AddCharsetFromGlyphDesigner("older", "fonts.digits");
    // Unscaled, each figure is 79 wide, which at the scale of 0.3 is the 23.7 of the shipped
    // fonts' test.
    EXPECT_EQ(engine.GetLineWidth("older", "00"), 158);

    engine.AddVectorFont("system", "ab", 20, 0, 0);
    FXText& native = engine.CreateText(root, {.fontName = "system", .text = "a b", .originX = Align::Left});
    native.addDropShadow({1, 1}, 0.5F);
    // The fake graphics make each letter 20 / 2 = 10 wide. The space takes 20, so 'b' runs from 30
    // to 40.
    EXPECT_THAT(xs(native), near({5, 35}));
    EXPECT_EQ(native.glyphs()[0]->children().size(), 2);
}

TEST_F(BitmapText, GlyphsComeInAndGoOutOneAfterAnother) {
    bool complete = false;
    FXText& text = mono("abcd");
    text.applyInOutTransition({.in = {{.mode = Mode::RightLeft,
                                       .charDelay = 40ms,
                                       .pose = {.alpha = 0},
                                       .time = 200ms,
                                       .hidesChars = true}},
                               .out = {{.mode = Mode::LeftRight,
                                        .delay = 200ms,
                                        .charDelay = 40ms,
                                        .pose = {.alpha = 0},
                                        .time = 200ms}},
                               .startNow = true,
                               .autoRemoveText = true,
                               .onComplete = [&] { complete = true; }});
    const auto alphas = [&] {
        // A hidden glyph reads as -1, to tell it from a visible one whose alpha is 0.
        return each(text, [](const FXChar& glyph) { return glyph.visible ? glyph.alpha : -1; });
    };
    runtime.advance(100ms);
    // The last glyph leads, and each further one starts 40 ms later. After 100 ms 'd' is at 100 /
    // 200, 'c' at 60 / 200 and 'b' at 20 / 200, while 'a' waits for 120 ms.
    EXPECT_THAT(alphas(), near({-1, 0.1F, 0.3F, 0.5F}));
    runtime.advance(560ms);
    // The way in takes 4 * 40 + 200 = 360 ms, and the delay puts the way out at 560. At 660 ms 'a'
    // has faded for 100 of its 200 ms, and 'd' has not begun.
    EXPECT_THAT(alphas(), near({0.5F, 0.7F, 0.9F, 1}));
    runtime.advance(259ms);
    // The way out also takes 360 ms, so the end falls at 920. One millisecond earlier the
    // transition no longer counts as active, but `onComplete` has not been called.
    EXPECT_FALSE(complete || text.transitionActive());
    runtime.advance(1ms);
    EXPECT_TRUE(complete);
    // The text has gone with its transition, so `text` and `alphas` must not be used from here on.
    EXPECT_EQ(engine.textCount(), 0);
}

TEST_F(BitmapText, ALoopRepeatsOnlyWhenTheRestartIsSpelledOut) {
    // What counts is whether `restartOnChange` holds a value, not which: false repeats just as
    // true does.
    for (const auto& [restart, expected] :
         {std::pair<std::optional<bool>, int>{std::nullopt, 1}, {true, 3}, {false, 3}}) {
        int completions = 0;
        FXText& text = mono("ab");
        text.applyInOutTransition({.in = {{.pose = {.x = 50}, .time = 100ms}},
                                   .startNow = true,
                                   .restartOnChange = restart,
                                   .loop = true,
                                   .onComplete = [&] { ++completions; }});
        wait(350ms);
        EXPECT_EQ(completions, expected);
        text.removeInOutTransition();
        // The removal puts the text back even when it comes in the middle of a round.
        EXPECT_EQ(text.position.x, 0);
    }
}

TEST_F(BitmapText, AnAnimationSwingsAndPutsEverythingBack) {
    FXText& text = mono("ab");
    text.applyAnimation({.charWise = false,
                         .alphaRange = 5,
                         .xRange = 10,
                         .startAlpha = 0.5F,
                         .duration = 1s,
                         .startNow = true});
    wait(2 * FRAME_TIME);
    EXPECT_EQ(text.position.x, 0);
    // Moves the clock to 150 ms, whatever the frames above have used, where the swing has reached
    // the sine of 150 / 100.
    runtime.advance(150ms - runtime.now());
    runtime.advance(1ms);
    EXPECT_NEAR(text.position.x, 10 * std::sin(1.5), 0.01);
    EXPECT_EQ(text.alpha, 1);
    wait(1s);
    EXPECT_EQ(text.position.x, 0);
    // The animation must also take away its own timers when its second is over.
    EXPECT_EQ(runtime.scheduler().timerCount(), 0);
}

TEST_F(BitmapText, DeformationsStartAfreshAtEveryRedraw) {
    using Squeeze = deform::Squeeze;
    const auto y = [](const FXChar& glyph) { return glyph.position.y; };
    const auto width = [](const FXChar& glyph) { return glyph.scale.x; };
    const auto angle = [](const FXChar& glyph) { return glyph.rotation; };
    // The space counts for some effects: the circle gives it the step at 180 degrees, and the
    // squeeze the width of 2. The zigzag passes over it, so 'c' goes the opposite way from 'b'.
    const std::vector<std::tuple<DeformEffect, std::function<float(const FXChar&)>, std::vector<float>>>
        cases{
            {deform::Zigzag{.toggleY = 3}, y, {3, -3, 3}},
            {deform::WaveY{10, 2}, y, {-1.995F, -0.959F, 1.995F}},
            {deform::WaveScale{1, 10, 1, true}, width, {1.003F, 1.521F, 2.997F}},
            {deform::Mirror{.mirrorX = true}, width, {-1, -1, -1}},
            {Squeeze{Squeeze::Mode::Right, 0, 3, true}, width, {4, 3, 1}},
            {deform::Circle{.radius = 20, .autoStep = true}, angle, {0, 90, 270}},
        };
    for (const auto& [effect, property, expected] : cases) {
        FXText& text = mono("ab c");
        text.applyDeform(effect);
        // An effect laid over its own result would show here: mirrored twice, a width of -1 would
        // be 1 again.
        text.redraw();
        EXPECT_THAT(each(text, property), near(expected)) << effect.index();
    }
}

TEST_F(BitmapText, AShakeRepeatsAndLeavesTheGamesChanceAlone) {
    // This must be a copy: it stays where the game's generator stood, and equal bits at the end
    // prove that the shake drew none from it.
    Random untouched = runtime.random();
    FXText& text = mono("abc");
    text.applyDeform(deform::Shake{.xVariation = 4});
    const auto shaken = xs(text);
    text.redraw();
    EXPECT_EQ(xs(text), shaken);
    EXPECT_NE(shaken, xs(mono("abc")));
    EXPECT_EQ(runtime.random().bits(), untouched.bits());
}

TEST_F(BitmapText, AMarqueeRollsItsTextRoundUntilTheTextIsSet) {
    FXText& text = mono("abc|de");
    text.startMarquee(3, 2.5F);
    wait(13 * FRAME_TIME);
    // The window of three characters has moved on by three and wraps from 'e' to 'a'; the bar is
    // not among them.
    EXPECT_EQ(text.getText(), "dea");
    text.setText("h");
    wait(1s);
    // The box starts at 0 and not at -5, so the text is now aligned to the left, unlike a fresh
    // `mono` text.
    EXPECT_EQ(text.bounds(), (Rect{0, -5, 10, 10}));
}

TEST_F(BitmapText, TheScrollButtonChoosesTheFirstLine) {
    FXText& text =
        mono("a|b|c|d|e",
             {.x = 100, .y = 100, .originX = Align::Left, .originY = VerticalAlign::Top, .fixedHeight = 100});
    text.addScrollbar({.button = sprites.picture("gui", "star"), .linesToShow = 2});
    const Node& button = static_cast<TextScrollbar&>(*text.children().back()).button();
    // Two of five lines show, so the button takes 2 / 5 of the height of 100.
    EXPECT_EQ(button.bounds().height, 40);

    text.setScroll(10);
    EXPECT_EQ(text.getScroll(), 4);
    EXPECT_EQ(button.position.y, 60);
    const Vec2 grip = button.screenBounds().center();
    swipe(grip, grip - Vec2{0, 20});
    EXPECT_EQ(text.getScroll(), 2);
}

TEST_F(BitmapText, ABackgroundFollowsTheText) {
    FXText& text = mono("aaaaaaaaaa|b|c");
    text.addBackground({.picture = sprites.picture("gui", "star"), .margin = {5, 5}});
    // The text is 100 by 30, and the margin adds 5 on every side.
    EXPECT_EQ(text.bounds(), Rect::around({}, {110, 40}));
    text.removeBackground();
    EXPECT_EQ(text.bounds().size(), (Vec2{100, 30}));
}

} // namespace
} // namespace vorbela

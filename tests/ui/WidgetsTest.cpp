/*
 * Plays short scenes with the game's sound, sprites, popups and widgets and checks what comes out
 * of them: pictures and texts on the stage, sounds, log lines and callbacks. A test adds widgets
 * under the root, sends touches or lets time pass with wait, then compares. Callbacks push numbers
 * into one shared vector, so a single ElementsAre shows which of them ran, how often and in what
 * order. GoogleTest builds a new fixture for each test, so nothing recorded in one reaches the
 * next.
 */
#include "platform/device/System.h"
#include "support/KitFixture.h"
#include "ui/Popup.h"
#include "ui/SwipeManager.h"
#include "ui/Toast.h"
#include "ui/spare/Indicators.h"
#include "ui/spare/Panels.h"
#include "ui/widgets/HelpCardPanel.h"
#include "ui/widgets/MascotToken.h"
#include "ui/widgets/PrizePlate.h"
#include "ui/widgets/PrizeWheel.h"
#include "ui/widgets/ProgressRing.h"
#include "ui/widgets/QuestionPanel.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pointwise;

// Adds an event scope and a record of callbacks to the kit fixture. The base is built first, so
// runtime already exists when scope takes it.
struct Widgets : KitFixture {
    Scope scope{runtime};
    std::vector<int> heard;
};

TEST_F(Widgets, TheSoundsSwitchSilencesEffectsAndMusicFromTheirNextStart) {
    sound.setMusicVolume(0.5F);
    sound.playGameMusic();
    sound.playSoundEffect(EVENT_HAPPYMOMENT, 1s);
    sound.playSoundEffect(EVENT_NULL);
    sound.enableSoundEffects(false);
    sound.playSoundEffect(EVENT_BTNCLICK);
    wait(1s);
    // Three effects were asked for and one is heard: the click came after the switch, so it leaves
    // no trace. The game music was already looping and goes on under key 2.
    EXPECT_THAT(audio.played, ElementsAre("sounds/SI2.mp3"));
    EXPECT_EQ(audio.looping[2], "sounds/clock_tick.mp3");
    EXPECT_FLOAT_EQ(audio.volumes[2], 0.2F);

    // Music obeys the switch at its next start: this call ends the running loop and begins no
    // other, yet isMusicPlaying still answers true.
    sound.playMenuMusic();
    EXPECT_THAT(audio.looping, IsEmpty());
    EXPECT_TRUE(sound.isMusicPlaying());
}

TEST_F(Widgets, MusicComesBackFiveSecondsAfterAResume) {
    sound.playMenuMusic();
    sound.onSuspend({SystemEvent::Kind::Suspend});
    sound.onSuspend({SystemEvent::Kind::Resume});
    wait(4s);
    // Nothing loops after four seconds and the menu music is back at five, so the two waits hold
    // the delay between those bounds.
    EXPECT_THAT(audio.looping, IsEmpty());
    wait(1s);
    EXPECT_EQ(audio.looping[1], "sounds/menu.mp3");
}

TEST_F(Widgets, AHeldButtonShowsItsPressedFrameOrATintAndClicksOnRelease) {
    // When overFrame equals frame there is no second picture to show, so the held button must take
    // HELD_TINT instead.
    for (const bool twoFrames : {true, false}) {
        auto& button = sprites.newButton(
            root, {.frame = "btn_play",
                   .overFrame = twoFrames ? "btn_play_h" : "btn_play",
                   .at = {99, 99},
                   .onRelease = [&] { heard.push_back(static_cast<int>(audio.played.size())); }});
        // The button of the first round stays on the stage at the same point, so back() is there
        // to read the newer one.
        stage.touch(Touch::Phase::Began, {99, 99});
        EXPECT_EQ(images().back(), twoFrames ? "btn_play_h" : "btn_play");
        EXPECT_EQ(button.tint, twoFrames ? WHITE : SpritesManager::HELD_TINT);
        stage.touch(Touch::Phase::Ended, {99, 99});
        EXPECT_EQ(button.tint, WHITE);
    }
    // Each callback stored the number of sounds played by then. The values 1 and 2 mean that every
    // press adds one sound, and that it is recorded before onRelease runs.
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Widgets, ASheetIsLoadedOnceAndAMissingFrameIsNamed) {
    // Forgets what was opened during set-up, so the check below sees only the files this test
    // causes to be opened.
    graphics.opened.clear();
    sprites.newImageRect(root, "popups", "btn_close");
    sprites.newImageRect(root, "popups", "nothing");
    // An unknown sheet gives null quietly: it adds neither an opened file nor a log line to the
    // two lists checked next.
    EXPECT_EQ(sprites.loadSheet("syms"), nullptr);
    EXPECT_THAT(graphics.opened, ElementsAre("sprites/popups_sheet.png"));
    EXPECT_THAT(logLines, ElementsAre(R"(missing frame: "nothing" of sheet "popups")"));
}

TEST_F(Widgets, TheShippedSheetsHoldTheirFramesInOrder) {
    // What one sheet must hold. The pairs in named give a frame's index and its name, and the loop
    // looks them up with indexOf.
    struct Expected {
        const char* key;
        Vec2 content;
        std::size_t count;
        std::vector<std::pair<std::size_t, const char*>> named;
    };
    // Every row names its last frame, whose index is one less than the count (51 frames in "gui",
    // so "top_bar" is 50). A frame added, lost or moved therefore shows up here.
    const std::vector<Expected> sheets{
        {"gui", {512, 512}, 51, {{0, "btn_aqua"}, {22, "btn_play"}, {50, "top_bar"}}},
        {"gui1", {512, 512}, 14, {{0, "btn_challenge"}, {13, "btn_stats_h"}}},
        {"gui2", {512, 512}, 20, {{0, "btn_play_tv"}, {19, "sign_obj"}}},
        {"game",
         {512, 512},
         21,
         {{0, "answer_b"}, {7, "scalata_m"}, {12, "scalata_q_b"}, {20, "timer_front"}}},
        {"popups", {512, 512}, 11, {{3, "popup_party_top"}, {5, "popup_top"}, {10, "popup_objs_bottom"}}},
        {"tarvolino", {1024, 512}, 32, {{0, "tarvilino_anim/0000"}, {31, "tarvilino_anim/0031"}}},
        {"tarvolinaro", {1024, 512}, 3, {{0, "back"}, {1, "front"}, {2, "tvl"}}},
    };
    for (const auto& [key, content, count, named] : sheets) {
        const auto sheet = sprites.loadSheet(key);
        // An ASSERT, because the lines after it dereference the sheet.
        ASSERT_TRUE(sheet) << key;
        EXPECT_EQ(sheet->contentSize, content) << key;
        EXPECT_EQ(sheet->frames.size(), count) << key;
        for (const auto& [index, name] : named) {
            EXPECT_EQ(sheet->indexOf(name), index) << name;
        }
    }

    const auto size = [&](const char* key, const char* frame) { return sprites.picture(key, frame).size(); };
    EXPECT_EQ(size("popups", "popup_party_bottom"), (Vec2{208, 333}));
    EXPECT_EQ(size("game", "question_body"), (Vec2{412, 104}));
    EXPECT_EQ(size("tarvolinaro", "back"), (Vec2{433, 433}));
    // The token unfolds inside one picture, so every frame of it takes the same place on the screen.
    const auto token = sprites.loadSheet("tarvolino");
    // The first row spells out the tuple and so fixes the type that the braces of the other rows
    // build. The trimmed area widens from 28 to 233 while its offset moves left from 116 to 7, and
    // the untrimmed size stays 250 by 125.
    for (const auto& [index, area, offset] : {std::tuple{0, Rect{0, 0, 28, 89}, Vec2{116, 16}},
                                              {4, {0, 0, 33, 89}, {114, 16}},
                                              {5, {0, 0, 35, 88}, {113, 17}},
                                              {15, {0, 0, 94, 88}, {77, 17}},
                                              {31, {0, 0, 233, 88}, {7, 17}}}) {
        const Frame& frame = token->frames.at(static_cast<std::size_t>(index));
        EXPECT_EQ(frame.area.size(), area.size()) << index;
        EXPECT_EQ(frame.trimOffset, offset) << index;
        EXPECT_EQ(frame.size(), (Vec2{250, 125})) << index;
    }
}

TEST_F(Widgets, ASwipeIsLongerThanThirtyPointsAndCountsOnce) {
    using enum SwipeEvent::Type;
    std::vector<SwipeEvent::Type> swipes;
    SwipeManager::moveListener(root.add<Node>(Vec2{500, 500}),
                               [&](const SwipeEvent& swipe) { swipes.push_back(swipe.type); });
    // A move of exactly 30 is too short. A tie of 31 by 31 counts as horizontal, hence Right, and
    // 40 upwards outweighs 10 sideways, hence Up. The second, identical move would double each
    // swipe if a touch could count more than once.
    for (const Vec2 end : {Vec2{30, 0}, {31, 31}, {10, -40}, {-50, 0}}) {
        stage.touch(Touch::Phase::Began, {});
        stage.touch(Touch::Phase::Moved, end);
        stage.touch(Touch::Phase::Moved, end);
        stage.touch(Touch::Phase::Ended, end);
    }
    EXPECT_THAT(swipes, ElementsAre(Right, Up, Left));
}

TEST_F(Widgets, APopupHasTheButtonsThatHaveActionsAndKeepsItsTitleInside) {
    const auto& popup = root.addAt<Popup>({240, 70}, kit,
                                          PopupOptions{.title = "Un titolo davvero molto, molto lungo",
                                                       .text = "Testo",
                                                       .onConfirm = [&] { heard.push_back(1); },
                                                       .onCancel = [&] { heard.push_back(2); }});
    EXPECT_EQ(popup.height(), 169);
    // The long title must not widen the popup beyond its own 333 points.
    EXPECT_EQ(popup.bounds().width, 333);
    // No close action was given, so no close button may appear.
    EXPECT_THAT(images(), Not(Contains("btn_close")));
    // Points are written as the popup's place plus an offset inside it: confirm lies right of the
    // centre line, cancel left of it.
    tap({240 + 55, 70 + 141});
    tap({240 - 67, 70 + 141});
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(root.add<Popup>(kit, PopupOptions{.height = 210, .style = PopupStyle::Party}).height(), 250);
}

TEST_F(Widgets, AToastLeavesByItself) {
    root.add<Toast>("Ciao", 3s);
    // The toast is still there when its three seconds end, and has removed itself from the root at
    // most 300 ms later.
    wait(3s);
    EXPECT_THAT(texts(), ElementsAre("Ciao"));
    wait(300ms);
    EXPECT_THAT(root.children(), IsEmpty());
}

TEST_F(Widgets, EachAnswerReportsOneTapAndSpareButtonsHide) {
    scope.listen<QuestionEvent>([&](const QuestionEvent& event) { heard.push_back(event.index); });
    auto& panel = root.add<QuestionPanel>(kit, 4, 15);
    // A question with four answers goes first, so the next one, with three, has to clear a button
    // that was already filled: "d" must be missing from the texts.
    panel.setQuestion({.testoDomanda = "?", .risposte = {"a", "b", "c", "d"}}, 15);
    panel.setQuestion({.testoDomanda = "Quale?", .risposte = {"uno", "due", "tre"}}, 15);
    for (const Vec2 point : {Vec2{340, 140}, {340, 140}, {140, 140}, {100, 210}}) {
        tap(point);
    }
    // The first two taps hit the same point, yet no index comes twice.
    EXPECT_THAT(heard, ElementsAre(1, 3));
    EXPECT_THAT(texts(), ElementsAre("Quale?", "15", "uno", "due", "tre"));
}

TEST_F(Widgets, TheTimeBarRestartsOnlyWhenItIsFull) {
    auto& panel = root.add<QuestionPanel>(kit, 2, 10);
    // The bar is found by its position among the panel's children, so adding a child before it
    // breaks this test.
    const Node& bar = *panel.children().at(1);
    panel.setQuestion({.risposte = {"a", "b"}}, 10);
    wait(4s);
    // Nine seconds is less than the full ten, so the bar must keep running down undisturbed.
    panel.updateTimer(9);
    wait(1s);
    // Five of ten seconds are gone, which leaves half of a full width of 360.
    EXPECT_NEAR(bar.size.x, 180, 0.1);
    // Here the time left equals the total, so the bar starts again from full. Three of twelve
    // seconds later it is at 360 * 9 / 12 = 270, and the pause holds it there through the last
    // wait.
    panel.updateTimer(12, 12);
    wait(3s);
    panel.pauseTimer();
    wait(3s);
    EXPECT_NEAR(bar.size.x, 270, 0.1);
}

TEST_F(Widgets, AUsedHelpCardStaysDisabled) {
    scope.listen<HelpEvent>(
        [&](const HelpEvent& event) { heard.push_back(static_cast<int>(event.helpType)); });
    auto& panel = root.addAt<HelpCardPanel>(SCREEN_CENTER, kit);
    tapOn("250c");
    panel.card(VROHelp::FiveSecs).used = true;
    panel.setEnabled(true);
    for (const char* price : {"250c", "150c", "100c"}) {
        tapOn(price);
    }
    // Four taps give two events. The tap before setEnabled is lost, and enabling the panel does
    // not bring back the card marked as used.
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(Widgets, TheWheelTakesSwipesOnlyWhileEnabledAndStopsWithItsTag) {
    auto& wheel = root.add<PrizeWheel>(
        kit, [&] { heard.push_back(1); }, [&] { heard.push_back(2); });
    swipe({200, 200}, {240, 200});
    wheel.setEnabled(true);
    swipe({200, 200}, {240, 200});
    wheel.spin();
    wait(2s);
    // Any stop from 271 to 720 degrees is accepted, that is from just over three quarters of a
    // turn to two turns.
    EXPECT_TRUE(wheel.rotation >= 271 && wheel.rotation <= 720);
    wheel.spin([&] { heard.push_back(3); });
    // The tag ends the second spin before it finishes, so its own callback never runs and nothing
    // more is heard, however long the wait.
    runtime.animator().cancel(WHEEL_TAG);
    wait(3s);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Widgets, ATokenUnfoldsAndThenShowsItsValue) {
    root.addAt<MascotToken>(SCREEN_CENTER, kit, std::nullopt, "", 20.F).showAnimated("75.000e", [&] {
        heard.push_back(1);
    });
    wait(1100ms);
    // The callback marks the end of the unfolding, not the arrival of the value: at 1.1 s the last
    // frame is up but the text is not, and by 1.4 s it is.
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(images(), ElementsAre("tarvilino_anim/0031"));
    EXPECT_THAT(texts(), IsEmpty());
    wait(300ms);
    EXPECT_THAT(texts(), ElementsAre("75.000e"));
}

TEST_F(Widgets, APrizePlateGrowsToHoldItsDiamonds) {
    auto& plate = root.addAt<PrizePlate>(SCREEN_CENTER, kit, 150);
    EXPECT_THAT(texts(), ElementsAre("150c"));
    plate.update(300, 2);
    EXPECT_THAT(texts(), ElementsAre("300c +2d"));
    // Both bounds are in screen coordinates, so the label and the base can be compared directly.
    EXPECT_LT(plate.label().screenBounds().right(), plate.base().screenBounds().right());
}

// The sector has a radius of 25 and its centre at (0, -1). A quarter turn from twelve o'clock thus
// spans 0 to 25 across and -26 to -1 down, a half reaches down to 24, and the whole circle also
// reaches -25 on the left.
TEST_F(Widgets, ARingFillsClockwiseFromTwelveOClock) {
    // The sector's box around the ring's centre, which it sits one point above: left, top, right, bottom.
    for (const auto& [percent, box] : {std::pair{25, std::array{0.F, -26.F, 25.F, -1.F}},
                                       {50, {0, -26, 25, 24}},
                                       {100, {-25, -26, 25, 24}}}) {
        const auto& ring = root.addAt<ProgressRing>({100, 100}, kit, percent);
        const Rect sector = ring.children().at(1)->screenBounds();
        EXPECT_THAT((std::array{sector.x - 100, sector.y - 100, sector.right() - 100, sector.bottom() - 100}),
                    Pointwise(testing::FloatNear(0.05F), box))
            << percent;
    }
    EXPECT_THAT(texts(), ElementsAre("25%", "50%", "100%"));
}

TEST_F(Widgets, TheReadyMadePiecesWorkEvenWithoutTheirFrames) {
    const auto& leds = root.add<LedBar>(Vec2{38, 5}, 0.35F);
    ASSERT_EQ(leds.children().size(), 10);
    // Ten leds at 0.35 make 3.5, and only whole leds light up: indices 0 to 2 are opaque and index
    // 3 is dimmed.
    EXPECT_EQ(leds.children()[2]->alpha, 1);
    EXPECT_LT(leds.children()[3]->alpha, 1);

    addCharset("ag", "fonts.agoldface", 0.3F);
    root.add<Dots>(kit, 3).setActive(2);
    EXPECT_FALSE(
        root.addAt<LevelElement>({20, 20}, kit, LevelElement::Level{.number = 12, .stars = 5, .played = true})
            .next);
    // A missing frame is logged by name, and the element is built all the same.
    EXPECT_THAT(logLines, Contains(R"(missing frame: "lvl_3" of sheet "gui1")"));

    root.add<HelpStrip>(kit, "prima", 30.F).update("dopo");
    root.addAt<EndingPopup>({240, -20}, kit, EndingPopup::Outcome{7, "Ada", false}, [] {});
    root.addAt<HelpPanel>({240, 50}, kit, "Aiuto", 100.F, [&](bool on) { heard.push_back(on ? 1 : 0); });
    tapOn("checkbox_off");
    // Tapping the unchecked box reports true, which the callback records as 1.
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(texts(),
                IsSupersetOf(
                    {"12", "dopo", "QUESTA VOLTA HA VINTO ADA.\nRIPROVA, PUOI FARE DI MEGLIO!", "PUNTI: 7"}));
}

} // namespace
} // namespace vorbela

/*
 * Drives a whole BoardEngine through taps, swipes and simulated time, and checks the scores,
 * clock, cues and events that come out. Most tests deal a small hand-written board, make one move
 * whose outcome can be worked out on paper, and then wait. Squares are given as column and row,
 * counted from 1 at the top left. The waits are part of what is tested, since several of them end
 * just before or just after something is due.
 */
#include "game/board/BoardFixture.h"
#include "game/board/model/Matching.h"
#include "game/board/older/PopupButtons.h"
#include "game/board/older/Stock.h"
#include "managers/SceneIds.h"

namespace vorbela::board {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// In these boards the ice on top keeps new pieces out, and the bomb keeps a shuffle away.

/// Swapping (3, 5) and (4, 5) makes a line of three, and its collapse another.
const Rows TWO_LINES{"5f 6f 5f 6f 5f", //
                     "3  4  2  4  +",  //
                     "4  3  1  3  4",  //
                     "3  4  1  4  3",  //
                     "2  2  3  1  4"};
// The swap puts a third 1 under those in column 3. When they go, the 2 above them falls from row 2
// to row 5 and completes 2 2 2 there.
constexpr CellPair TWO_LINES_MOVE{{3, 5}, {4, 5}};

/// Swapping (3, 2) and (3, 3) makes a line of five.
const Rows FIVE{"5f 6f 5f 6f 5f", //
                "3  4  1  4  +",  //
                "1  1  2  1  1"};
// Row 3 becomes 1 1 1 1 1. Once it is gone everything above drops by one, so the bomb moves from
// (5, 2) to (5, 3), where later taps look for it.
constexpr CellPair FIVE_MOVE{{3, 2}, {3, 3}};

struct BoardEngineTest : testing::Test, BoardFixture {
    BoardEngineTest() {
        // An empty scene under the map's id gives the tests that leave the board somewhere to
        // arrive.
        struct Blank final : Scene {
            using Scene::Scene;
            void created() override {}
        };
        scenes.define(scenes::MAP, [this] { return std::make_unique<Blank>(runtime); });
    }

    // Runs after each test body, so anything written to the log fails that test, even if its own
    // expectations hold.
    ~BoardEngineTest() override { EXPECT_THAT(logLines, IsEmpty()); }
};

TEST_F(BoardEngineTest, CreditsEachGroupAsItGoesWithARisingChain) {
    play(TWO_LINES);
    cues.clear();

    swipeCells(TWO_LINES_MOVE);
    // The two waits enclose the moment of credit: nothing after 740 ms, the first line's 15 points
    // after 760 ms.
    wait(740ms);
    EXPECT_EQ(round().scoreboard.points(), 0);
    wait(20ms);
    EXPECT_EQ(round().scoreboard.points(), 15);
    finishMove();

    // 15 for the first line and twice that for the second, which is the second link of the chain.
    EXPECT_TRUE(shows("45"));
    EXPECT_THAT(cues, testing::ElementsAre(Cue::Swap, Cue::ObjEliminate, Cue::MultX2));
    EXPECT_EQ(round().scoreboard.chainLength(), 0);
}

TEST_F(BoardEngineTest, ALongLineGivesTimeBackOnlyInTheCurrentVariant) {
    for (const auto& [variant, seconds] : {std::pair{CURRENT_VARIANT, 4}, {OLDER_VARIANT, 10}}) {
        play(FIVE, {.variant = variant});
        wait(10s);
        swipeCells(FIVE_MOVE);
        wait(800ms);

        // The current variant takes 6 of the 10 seconds back for the line of five. The level lasts
        // 100 seconds, so the time bar's percentage equals the seconds.
        EXPECT_EQ(elapsed(), seconds);
        EXPECT_EQ(timeBar.percent, seconds);
        EXPECT_EQ(comboBar.percent, 20);
        engine->increaseTime(3);
        EXPECT_EQ(elapsed(), variant.rules.longMatchesGiveTime ? 0 : seconds);
    }
}

TEST_F(BoardEngineTest, AMoveThatWinsAfterTheTimeIsUpEndsTheLevelOnceAndAsWon) {
    // The goal is three 1s and three 2s, exactly what the two lines remove. The move starts at 4.8
    // of 5 seconds and its first line is credited about 0.75 seconds later, so the goal is met
    // when the time is already up.
    play(TWO_LINES, {}, {.time = 5, .goalSymbols = {3, 3, 0, 0, 0, 0}});
    wait(4800ms);
    swipeCells(TWO_LINES_MOVE);
    finishMove();

    tapCell({5, 2});
    EXPECT_EQ(grid().getSymbol({5, 2}), POWERUPS_STARBOMB) << "a level that is won takes no input";
    wait(5s);

    EXPECT_THAT(losses, IsEmpty());
    ASSERT_THAT(wins, SizeIs(1));
    EXPECT_EQ(wins[0].scores, (LevelScores{.points = 45, .timeBonus = 45, .score = 90}));
    EXPECT_EQ(wins[0].duration, 5);
    // The number comes from FakeBar, which reports two active stars whatever happened.
    EXPECT_EQ(wins[0].stars, 2);
}

TEST_F(BoardEngineTest, TheTimeRunningOutWaitsForTheMoveAndEndsEachModeInItsOwnWay) {
    for (const BoardSetup& setup : {BoardSetup{GameMode::Map}, BoardSetup{.variant = OLDER_VARIANT},
                                    BoardSetup{GameMode::Snack}, BoardSetup{GameMode::Zen}}) {
        // Events pile up over the four rounds, so the check during the move compares with the
        // count from before the round.
        const std::size_t ends = wins.size() + losses.size();
        play(TWO_LINES, setup, {.time = 5});
        wait(4800ms);
        swipeCells(TWO_LINES_MOVE);
        wait(1s);
        EXPECT_EQ(wins.size() + losses.size(), ends);
        wait(20s);
    }
    // Four rounds leave two losses and one win, so one of them ends without either event.
    ASSERT_THAT(losses, SizeIs(2));
    EXPECT_EQ(losses[0].level, 1);
    EXPECT_EQ(losses[0].duration, 5);
    EXPECT_FALSE(losses[1].level || losses[1].duration);
    ASSERT_THAT(wins, SizeIs(1));
    EXPECT_EQ(wins[0].scores.points, 45);
}

TEST_F(BoardEngineTest, APauseHoldsTheQueueTheClockAndTheInput) {
    play(FIVE);
    wait(10s);
    swipeCells(FIVE_MOVE);
    wait(400ms);
    engine->setPause(true);
    wait(20s);
    // The move was 400 ms old when the pause came. Had its queue gone on, it would have been over
    // long before these 20 seconds were.
    EXPECT_TRUE(round().busy);
    EXPECT_EQ(elapsed(), 4) << "the time that the line gave back must not set the clock going";

    resume();
    finishMove();
    engine->setPause(true);
    tapCell({5, 3});
    EXPECT_EQ(grid().getSymbol({5, 3}), POWERUPS_STARBOMB);
    resume();
    wait(2s);
    EXPECT_EQ(elapsed(), 6);
}

TEST_F(BoardEngineTest, TheLeaveAlertStopsTheClockAndLeadsToTheMapWithoutAnEvent) {
    play(FIVE, {}, {.time = 5});
    engine->quitGame();
    // Twice the level's time passes behind the alert; if the clock ran, the round would be lost
    // before Cancel is pressed.
    wait(10s);
    dialogs.press("Cancel");
    wait(2s);
    EXPECT_EQ(elapsed(), 2);

    engine->quitGame();
    dialogs.press("Ok");
    // Again longer than the level's time, to show that the abandoned round does not report a loss
    // afterwards.
    wait(10s);
    EXPECT_TRUE(scenes.isCurrent(scenes::MAP));
    EXPECT_TRUE(wins.empty() && losses.empty());
}

TEST_F(BoardEngineTest, SuggestsAMoveTenSecondsAfterTheLastUntilThePlayerMoves) {
    play({"5f 6f 5f 6f 5f", "2  3  2  2  +", "1  1  3  1  4", "4  4  3  4  3"});
    // Taken after play, which builds a new engine; a reference from before would point into the
    // destroyed one.
    const Hint& hint = round().view.hint();
    swipeCells({{3, 3}, {4, 3}});
    finishMove();
    const CellPair move = findPossibleMove(grid()).value();
    // 9.8 and then 10.2 seconds after the move has settled, one on each side of the ten-second
    // mark.
    wait(9800ms);
    EXPECT_FALSE(hint.shows());
    wait(400ms);
    EXPECT_TRUE(hint.shows());
    EXPECT_EQ(hint.position, (centerOf(move.first) + centerOf(move.second)) / 2);

    swipeCells(move);
    wait(200ms);
    EXPECT_FALSE(hint.shows());
}

TEST_F(BoardEngineTest, AZenGameCarriesItsPointsFromStageToStageUntilItIsLeft) {
    play(FIVE, {GameMode::Zen});
    swipeCells(FIVE_MOVE);
    wait(4s);
    EXPECT_EQ(round().level.zenStage, 2);
    // The record dealt by play says 100, so this value belongs to the new stage.
    EXPECT_EQ(round().level.record.bonusThreshold, 20);
    EXPECT_EQ(comboBar.percent, 0);
    EXPECT_FALSE(shows("PRONTI! VIA!"));

    engine->quitGame();
    dialogs.press("Ok");
    // Leaving a zen game counts as a win with the points so far, whereas the default mode reports
    // nothing when it is left.
    ASSERT_THAT(wins, SizeIs(1));
    EXPECT_EQ(wins[0].scores, (LevelScores{.points = 25, .comboBonus = 500, .score = 525}));
}

TEST_F(BoardEngineTest, CatchesStarsAndShufflesABoardWithoutAMove) {
    // The swap makes 1 1 1 in row 3, and the three stars fall into the bottom row in its place.
    // What remains offers no further move, so only the win keeps the shuffle away.
    const Rows stars{"5f 6f 5f 6f", "*  *  *  4", "1  1  3  1"};
    play(stars, {}, {.catchStars = true});
    swipeCells({{3, 3}, {4, 3}});
    wait(5s);
    EXPECT_THAT(wins, SizeIs(1));
    EXPECT_THAT(cues, Contains(Cue::StarCaptured).Times(3));
    EXPECT_THAT(cues, testing::Not(Contains(Cue::ShuffleBoard))) << "a board that is won is not shuffled";

    // No cues are cleared in between, but the check above has just shown that no shuffle came
    // before this board.
    play({"1 2 3 4", "3 4 1 2", "5 6 5 6", "1 2 3 4"});
    EXPECT_THAT(cues, Contains(Cue::ShuffleBoard));
    EXPECT_FALSE(round().model.isStuck());
}

TEST_F(BoardEngineTest, ShowsEachHelpOnceAndStopsTheClockMeanwhile) {
    const LevelRecord record{.help = {{.code = "a", .msg = "Primo"}, {.code = "b", .msg = "Secondo"}}};
    // The older variant shows no help and does not use it up either: the next round still begins
    // with the first text.
    play(TWO_LINES, {.variant = OLDER_VARIANT}, record);
    EXPECT_FALSE(shows("Primo"));

    play(TWO_LINES, {}, record);
    wait(5s);
    tapOn("Primo");
    wait(5s);
    EXPECT_EQ(elapsed(), 0);
    tapOn("Secondo");
    wait(2s);
    EXPECT_EQ(elapsed(), 2);

    // A new engine with the same record, but the same store, which outlives the engine.
    play(TWO_LINES, {}, record);
    wait(1s);
    EXPECT_FALSE(shows("Primo"));
}

TEST_F(BoardEngineTest, ExplainsACollectedPowerupAlsoWhenTheShelfHasNone) {
    const std::string help = language.text("HELP_POWERUP_5");

    play({"5f 6f 5f 6f", "w  2  +  4", "1  1  3  1"});
    swipeCells({{3, 3}, {4, 3}});
    wait(4s);

    const auto sights = stage.look(round().helpLayer);
    ASSERT_EQ(sights.back().caption.words, help);
    EXPECT_NEAR(sights.back().center.x, SCREEN_CENTER.x, 3);
    EXPECT_TRUE(store.hasHelpBeenShown("24"));
}

TEST_F(BoardEngineTest, TheOlderVariantHidesTheButtonOfACollectedPowerupAndExplainsNothing) {
    play({"5f 6f 5f", "w  2  +", "c  1  3"}, {.powerups = {2, 4}, .variant = OLDER_VARIANT});
    choose(POWERUPS_SINGLEMOUTH);
    // The mouth takes the cookie at (1, 3), and the wand above it falls into the bottom row and is
    // collected.
    tapCell({1, 3});
    wait(4s);

    EXPECT_TRUE(shows("powerup_2"));
    EXPECT_FALSE(shows("powerup_4"));
    EXPECT_FALSE(shows(language.text("HELP_POWERUP_5")));
    // Marked as shown although the text never appeared.
    EXPECT_TRUE(store.hasHelpBeenShown("24"));
}

TEST_F(BoardEngineTest, TheOlderPopupButtonsActOnceAndLeadToTheMapAfterTheLastLevel) {
    // The last level but one, so a single step is left before the map. If the second of the two
    // quick presses counted, it would already go beyond level 8.
    session.selectedLevel = 7;
    deal({.variant = OLDER_VARIANT});
    PopupButtons buttons(runtime, services, *engine, superLayer);

    engine->setPause(true);
    buttons.buttonHandler({"nextBtn"});
    buttons.buttonHandler({"nextBtn"});
    wait(400ms);
    EXPECT_FALSE(superLayer.popup || engine->isPaused());
    EXPECT_TRUE(shows("LIVELLO 8") && shows("0/24"));
    EXPECT_FALSE(session.playAnimationOpeningMap);

    buttons.buttonHandler({"nextBtn"});
    EXPECT_TRUE(scenes.isCurrent(scenes::MAP) && session.playAnimationOpeningMap);
}

TEST_F(BoardEngineTest, TheOlderReplayButtonTakesAZenGameBackToItsFirstStage) {
    play(FIVE, {.gameMode = GameMode::Zen, .variant = OLDER_VARIANT});
    PopupButtons buttons(runtime, services, *engine, superLayer);
    swipeCells(FIVE_MOVE);
    wait(4s);
    ASSERT_EQ(round().level.zenStage, 2);

    buttons.buttonHandler({"replayBtn"});
    wait(400ms);
    EXPECT_EQ(round().level.zenStage, 1);
    EXPECT_EQ(round().scoreboard.points(), 0);
}

TEST(OlderStock, CoversEveryShelfPowerup) {
    std::string stock;
    stockPowerups(
        [&stock](const std::string& code, int count) { stock += fmt::format("{}x{} ", code, count); });
    EXPECT_EQ(stock, "20x7 21x7 22x7 23x7 24x7 25x7 26x7 ");
}

TEST_F(BoardEngineTest, TheShelfOutlivesTheBoardWithoutActingOnIt) {
    play(FIVE, {.powerups = {3}});
    // Removes the board but leaves the shelf on screen, so its button can still be tapped with no
    // level behind it.
    engine->clearLevel();
    wait(100ms);
    tapOn("powerup_3");
    EXPECT_THAT(cues, testing::Not(Contains(Cue::FreeTime)));

    engine->clearPowerupsBar();
    EXPECT_FALSE(shows("powerup_3"));
}

TEST_F(BoardEngineTest, KeepsItsLevelWhenAnotherIsRefusedAndLeavesNothingWhenCleared) {
    deal({.powerups = {1, 2}});
    engine->clear();
    // Cleared and collected first, so that the count below is that of an engine without a level.
    runtime.collect();
    const std::size_t objects = stage.objectCount();
    // start returns a failure if there is one, so false means that the level began.
    ASSERT_FALSE(engine->start());
    wait(3s);
    swipeCells({{2, 7}, {2, 8}});
    wait(600ms);

    session.selectedLevel = 99;
    EXPECT_TRUE(engine->start());
    EXPECT_EQ(round().level.number, 1);

    engine->clear();
    wait(100ms);
    EXPECT_LE(stage.objectCount(), objects + 1) << "only the score's digits may differ";
    // No value means that nothing is left waiting to run.
    EXPECT_EQ(runtime.idleTime(), std::nullopt);
}

} // namespace
} // namespace vorbela::board

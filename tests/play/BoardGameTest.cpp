/*
 * Plays the board game by touch, from a single level or from the map, and checks how rounds are
 * won, lost and paid for. A test calls open, which builds the board, takes the drive subject from
 * it and only then starts the phone. After that the test finds words or pictures on the screen,
 * touches them and waits for scenes, while it reads the state of play straight from the engine.
 * The engine exists only while a round is on: after a won level it is gone once the map shows.
 */
#include "drive/BoardSubject.h"
#include "game/board/BoardEngine.h"
#include "game/board/levels/LevelTable.h"
#include "game/board/model/Matching.h"
#include "game/board/view/BoardGeometry.h"
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"

namespace vorbela::board {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

struct BoardGame : testing::Test, Phone {
    // Runs after the test body, so a warning raised at any step fails the test even when its own
    // expectations held.
    ~BoardGame() override { EXPECT_THAT(warnings, testing::IsEmpty()); }

    void open(const HostOptions& hostOptions) {
        board = *BoardHost::from(hostOptions);
        subject = subjectOf(*board);
        start();
    }

    // Needs a running engine with a round in it, as neither pointer is tested here. The tests ask
    // again each time instead of keeping the reference across waits.
    const Round& round() const { return *board->engine()->round(); }

    /// The swap that clears the most goal squares at once.
    CellPair bestMove() const {
        const Grid& grid = round().model.grid();
        // Starts below zero so that a swap that clears no goal square still counts as a move. Only
        // a strictly larger count replaces it, so the first of equals wins; with no matching swap
        // at all the default pair comes back.
        std::pair<int, CellPair> best{-1, {}};
        for (const CellRef cell : grid.cells()) {
            // Right and down are enough, since a swap with the left or upper cell is met again
            // from that cell. At the edge the partner lies off the grid, so isFree comes before
            // swapMakesMatch.
            for (const CellPair pair : {CellPair{cell, cell + RIGHT}, {cell, cell + DOWN}}) {
                if (grid.isFree(pair.first) && grid.isFree(pair.second) && swapMakesMatch(grid, pair)) {
                    // The swap is played out on a copy, and the goal squares are counted before
                    // and after: 12 before and 9 after would make 3 cleared.
                    BoardModel trial = round().model;
                    trial.resolveSwap(pair);
                    const int cleared = grid.countGoalCells() - trial.grid().countGoalCells();
                    best = cleared > best.first ? std::pair{cleared, pair} : best;
                }
            }
        }
        return best.second;
    }

    void tapTwiceOn(std::string_view words) const {
        // Looked up once for both taps, because the first tap may already have taken the words off
        // the screen.
        const Vec2 point = find(words).value();
        host().tap(point);
        wait(100ms);
        host().tap(point);
    }

    std::optional<BoardHost> board;
};

TEST_F(BoardGame, LevelOneIsWonByTouchesAndLeadsToTheNext) {
    open({.mode = "classic", .level = 1});
    EXPECT_EQ(drive().look()["board"].dump().substr(0, 2), "[[");
    for (const HelpRecord& help : round().level.record.help) {
        waitFor(help.msg);
        tapOn(help.msg);
    }
    // Swipes only while the board is at rest. The end is tested inside the wait and again after
    // it, since the last move may finish the round; 60 s without rest also leave the loop, and the
    // check for the end scene then decides.
    while (waitUntil([&] { return !round().busy || round().over; }, 60s) && !round().over) {
        const auto [from, to] = bestMove();
        host().swipe(BOARD_ORIGIN + centerOf(from), BOARD_ORIGIN + centerOf(to));
    }

    ASSERT_TRUE(waitFor(scenes::LEVEL_END));
    wait(2500ms);
    EXPECT_THAT(texts(), IsSupersetOf({"Perfetto!", "Punti", "Tempo", "Combo", "Totale"}));
    EXPECT_THAT(texts(), Contains(std::to_string(round().scoreboard.points())).Times(2));
    EXPECT_THAT(usage(), Contains("levelEnd"));

    tapTwiceOn("btn_ok");
    waitFor(scenes::MAP);
    EXPECT_EQ(game().session.selectedLevel, 2);
    EXPECT_FALSE(board->engine());
}

TEST_F(BoardGame, NoHelpOfALevelHidesItsNumber) {
    // A screen 480 points wide, as at 3:2 and 4:3, leaves the bubble the least room beside the number. One
    // pixel to the point is enough to see it.
    options.host.windowSize = SCREEN_SIZE;
    for (int level = 1; level <= LevelTable::standard().count(); ++level) {
        SCOPED_TRACE(level);
        open({.mode = "classic", .level = level});
        for (const HelpRecord& help : round().level.record.help) {
            waitFor(help.msg);
            // Once it has faded in.
            wait(500ms);
            // The picture is only a part of the bubble; its parent is what could cover the number.
            Node& bubble = *nodeOf("help_1")->parent();
            EXPECT_EQ(hiddenPixels(bubble, *nodeOf(fmt::format("LIVELLO {}", level))), 0) << help.code;
            tapOn(help.msg);
        }
        quit();
    }
}

TEST_F(BoardGame, TheStartOverlayTakesOneLifeAndThePriceOnlyWhenBothAreThere) {
    open({.mode = "map"});
    tapOn("Livello 3");
    waitFor(scenes::LEVEL_START);
    EXPECT_THAT(images(), Contains("goalsymbols"));
    // The second tap on powerup_2 takes it off again, which leaves 4 and 1. The round is expected
    // to list them as 1, 4, not in the order of the taps.
    for (const char* offer : {"powerup_4", "powerup_2", "powerup_1", "powerup_2"}) {
        tapOn(offer);
    }

    // Returns the text of the refusal, and checks that neither balance moved, so that a payment of
    // only one of the two would fail.
    const auto refusedWith = [this](int energy, int coins) {
        data().setEnergy(energy);
        data().setCoins(coins);
        tapOn("btn_play_orange");
        const std::string text = dialog().text;
        press("Ok");
        EXPECT_EQ(std::pair(data().getEnergy(), data().getCoins()), std::pair(energy, coins));
        return text;
    };
    // Each try falls short by one on one side only: 99 energy with the full price of 115 coins,
    // then 114 coins with energy to spare.
    EXPECT_THAT(refusedWith(99, 115), testing::HasSubstr("abbastanza vite"));
    EXPECT_THAT(refusedWith(250, 114), testing::HasSubstr("abbastanza monete"));

    // Enough for the price twice, and 250 energy holds two lives of 100. If the double tap paid
    // twice, 0 coins and 50 energy would remain instead of 115 and 150.
    data().setCoins(230);
    tapTwiceOn("btn_play_orange");
    waitFor(scenes::GAME);
    EXPECT_EQ(data().getCoins(), 115);
    EXPECT_EQ(data().getEnergy(), 150);
    EXPECT_EQ(round().venue.powerups, (std::vector{1, 4}));
    EXPECT_THAT(texts(), Contains("LIVELLO 3"));
}

TEST_F(BoardGame, ALostLevelLeadsBackToTheMapAndStaysSelected) {
    open({.mode = "classic", .level = 7, .older = true});
    wait(3s);
    tapOn("btn_pause");
    wait(20s);
    tapOn("ESCI");
    press("Cancel");
    // With the 3 s before the pause this makes 122 s of play, or 142 s if the 20 s under pause
    // were counted. No overlay may be up yet.
    wait(119s);
    EXPECT_EQ(game().scenes.overlayName(), "");

    ASSERT_TRUE(waitFor(scenes::LEVEL_GAMEOVER));
    tapTwiceOn("OK");
    waitFor(scenes::MAP);
    EXPECT_THAT(usage(), Contains("levelGameOver"));
    EXPECT_EQ(game().session.selectedLevel, 7);
}

} // namespace
} // namespace vorbela::board

/*
 * Checks how taps, swipes and shelf powerups are accepted or refused, first case by case on one
 * fixed board and then with long random play. The cases read the outcome from the cues, since a
 * refused tap leaves no other trace. The random games make no assumption about what a gesture
 * does; after each one settles, they compare the displayed board with the model square by square.
 */
#include "game/board/BoardFixture.h"
#include "game/board/model/Matching.h"

namespace vorbela::board {
namespace {

struct BoardInputTest : testing::Test, BoardFixture {
    /// The ice on top keeps new pieces out.
    void playSample(BoardSetup setup = {}) {
        play({"5f 6f 5f 6f 5f", //
              "3  *  2l 4  -",  //
              "4  3  *l c  4",  //
              "1  1  3  1  3",  //
              "2  4  2  3  4"},
             std::move(setup));
        // Drops the cues of the opening, so that what follows belongs to the test's own gestures.
        cues.clear();
    }

    void tapCells(const std::vector<CellRef>& cells) {
        for (const CellRef cell : cells) {
            tapCell(cell);
        }
    }
};

TEST_F(BoardInputTest, TapsChooseSwapFireOrAreRefused) {
    struct Case {
        std::optional<Code> powerup;
        std::vector<CellRef> taps;
        std::vector<Cue> cues;
    };
    using enum Cue;
    // Without a powerup, a warning also drops the selection: after the locked star at (3, 3) is
    // refused, a tap on (4, 4) selects instead of swapping with (3, 4). With one, the first choice
    // outlives a warning. Swapping (1, 4) and (1, 5) makes no line and gives NoSwap in the second
    // case, but goes through under the free swap.
    const std::vector<Case> cases{
        {{}, {{1, 2}, {3, 4}, {4, 4}}, {Select, Select, Swap}},
        {{}, {{1, 4}, {1, 5}}, {Select, NoSwap}},
        {{}, {{3, 4}, {3, 4}, {4, 4}}, {Select, Select}},
        {{}, {{3, 4}, {3, 3}, {4, 4}}, {Select, Warning, Select}},
        {{}, {{5, 2}}, {Bomb}},
        {{}, {{1, 2}, {5, 2}}, {Select, Select}},
        {POWERUPS_SINGLEMOUTH,
         {{2, 2}, {5, 2}, {3, 2}, {4, 3}},
         {Warning, Warning, Warning, PwpUnselect, SingleMouth}},
        {POWERUPS_SINGLEBOMB, {{2, 2}, {3, 3}}, {Warning, PwpUnselect, Bomb}},
        {POWERUPS_DESTROYCOLOR, {{1, 4}}, {DestroyColor, PwpUnselect, DestroyColorFzz}},
        {POWERUPS_FREESWAP,
         {{3, 2}, {1, 4}, {1, 4}, {3, 3}, {1, 5}},
         {Warning, Select, Warning, FreeSwap, PwpUnselect, Swap}},
        {POWERUPS_MAGICWAND,
         {{2, 2}, {3, 2}, {4, 3}, {3, 2}, {1, 5}},
         {Warning, Select, Warning, PwpUnselect, MagicWand}},
    };
    for (const auto& [powerup, taps, expected] : cases) {
        playSample();
        if (powerup) {
            choose(*powerup);
            // Choosing a powerup gives a cue of its own, which is not part of the expected list.
            cues.clear();
        }
        tapCells(taps);
        EXPECT_EQ(cues, expected) << "with " << powerup.value_or(0) << " from " << taps.front();
    }
}

TEST_F(BoardInputTest, NoGestureMovesACoveredPiece) {
    playSample();
    // The target at (3, 2) is locked; the next swipe starts on ice and leads off the board.
    swipeCells({{4, 2}, {3, 2}});
    swipeCells({{1, 1}, {1, 0}});
    // Only selects, which does not make the board busy.
    tapCell({1, 2});
    EXPECT_FALSE(round().busy);

    choose(POWERUPS_MAGICWAND);
    tapCell({3, 2});
    // Choosing the wand again forgets the first pick, so the next tap is a first pick too.
    // Otherwise it would be the second and set the wand off.
    choose(POWERUPS_MAGICWAND);
    tapCell({4, 2});
    EXPECT_FALSE(round().busy);
}

TEST_F(BoardInputTest, TakesNothingWhileTheWandSettles) {
    playSample();
    choose(POWERUPS_MAGICWAND);
    tapCells({{1, 2}, {1, 4}});
    wait(600ms);
    tapCell({5, 2});
    EXPECT_EQ(grid().getSymbol({5, 2}), POWERUPS_ROWBOMB);

    finishMove();
    // The board starts with three 1s, and the ice lets no new ones in. More than four can be
    // counted only because the wand turned the 3s into 1s, which makes row 4 go from 1 1 3 1 3 to
    // 1 1 1 1 1.
    EXPECT_GT(round().scoreboard.symbolCount(1), 4);
}

TEST_F(BoardInputTest, AShelfItemCountsItsUsesAndGivesNoMore) {
    playSample({.powerups = {2, 3}});
    for (const char* count : {"x3", "x2"}) {
        EXPECT_TRUE(shows(count));
        tapOn("powerup_2");
        // Row 5 goes from 2 4 2 3 4 to 4 2 2 3 4 and back the second time. Neither swap makes a
        // line, so the powerup is what lets them through.
        swipeCells({{1, 5}, {2, 5}});
        wait(1s);
    }
    // With one use left the button stays, but without a number.
    EXPECT_TRUE(shows("powerup_2") && !shows("x1"));

    // Puts more than a minute on the clock, so that the full 60 seconds can be taken off.
    wait(70s);
    const int before = elapsed();
    tapOn("powerup_3");
    wait(600ms);
    EXPECT_TRUE(shows("1 minuto!"));
    // The item is already spent, so this tap must not take off a second minute: 72 seconds become
    // 12, and not less.
    tapOn("powerup_3");
    wait(900ms);
    EXPECT_EQ(elapsed(), before - 60);
    EXPECT_FALSE(shows("powerup_3"));
    wait(100ms);
    EXPECT_EQ(elapsed(), before - 59);
}

/// Plays at random, on every level and both variants.
struct LongGame : BoardInputTest, testing::WithParamInterface<bool> {
    CellRef anyCell() { return {random.between(1, grid().size()), random.between(1, grid().size())}; }

    void makeAMove() {
        const auto move = findPossibleMove(grid());
        const CellRef cell = anyCell();
        // May lie outside the board, which the engine has to put up with.
        const CellRef neighbour = cell + DIRECTIONS.at(static_cast<std::size_t>(random.between(0, 3)));
        const int choice = random.between(1, 10);
        // Half the turns play a move known to work, a fifth a random swipe, and three tenths a
        // powerup with two taps. If no move exists, the first half falls through to the random
        // swipe.
        if (choice <= 5 && move) {
            swipeCells(*move);
        } else if (choice <= 7) {
            swipeCells({cell, neighbour});
        } else {
            choose(random.between(POWERUPS_SINGLEMOUTH, POWERUPS_SHUFFLEBOARD));
            tapCells({cell, neighbour});
        }
        wait(milliseconds(random.between(0, 900)));
        // Extra taps at a random moment, often while the move is still running.
        tapCells({anyCell(), anyCell()});
    }

    // Holds only on a settled board; in the middle of a move the pieces are on their way between
    // squares.
    void expectDisplayToEqualModel() const {
        const BoardView& view = round().view;
        for (const CellRef cell : grid().cells()) {
            const CellObject* object = view.objectAt(cell);
            ASSERT_EQ(object != nullptr, grid().isOccupied(cell)) << cell;
            ASSERT_EQ(view.showsGoal(cell), grid().isGoal(cell)) << cell;
            if (object) {
                ASSERT_EQ(object->content(), grid().at(cell)) << cell;
                ASSERT_LT((object->position - centerOf(cell)).length(), 0.01F) << cell;
                ASSERT_TRUE(object->shows() && object->scale.x > 0.6F) << cell;
            }
        }
    }

    // The fixed seed makes a failing game repeat exactly, and each variant starts again from it.
    Random random{7};
};

TEST_P(LongGame, TheDisplayEqualsTheModelAfterEveryMoveAndNoLineStands) {
    for (session.selectedLevel = 1; session.selectedLevel <= 8; ++session.selectedLevel) {
        deal({.gameMode = GameMode::Map, .variant = GetParam() ? OLDER_VARIANT : CURRENT_VARIANT});
        wait(3s);
        for (int move = 0; move < 30 && !round().over; ++move) {
            SCOPED_TRACE(fmt::format("level {}, move {}", session.selectedLevel, move));
            // A fatal failure inside the helper leaves only the helper; this wrapper makes it end
            // the test as well.
            ASSERT_NO_FATAL_FAILURE(expectDisplayToEqualModel());
            ASSERT_TRUE(findRuns(grid()).empty());
            makeAMove();
            finishMove();
        }
        wait(2s);
        // A finished round must have sent exactly one event and an unfinished one none. exchange
        // empties both lists for the next level.
        EXPECT_EQ(std::exchange(wins, {}).size() + std::exchange(losses, {}).size(), round().over ? 1U : 0U);
    }
    EXPECT_THAT(logLines, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Variants, LongGame, testing::Bool(),
                         [](const auto& older) { return older.param ? "Older" : "Current"; });

} // namespace
} // namespace vorbela::board

/*
 * Drives a Climb by hand, with no real time passing: tickClock takes a second off the whole climb,
 * tickQuestion off the open question. An answer closes the question, and takeStep then moves on,
 * back to the start or to the end. When the clock runs out or a frozen climb slips, an offer may
 * come between, which acceptOffer or giveUp settles. The pot follows from the seconds left, at
 * 1000 each in the last phase.
 */
#include "game/quiz/rules/Climb.h"

#include "game/quiz/SampleQuestions.h"

#include <gtest/gtest.h>

namespace vorbela {
namespace {

struct ClimbRules : testing::Test {
    ClimbRules() {
        climb.start(sampleQuestions(Climb::CLIMB_QUESTIONS), 250'000);
        // Opens question 1; until this step nothing can be answered.
        climb.takeStep();
    }

    void runClockTo(int seconds) {
        // The number of ticks is fixed before the loop, so it ends even if the clock stands still.
        // It runs only forwards: a target above the present time does nothing.
        for (int ticks = climb.totalCountdown() - seconds; ticks > 0; --ticks) {
            climb.tickClock();
        }
    }

    void climbTo(int question) {
        for (int steps = question - climb.currentQuestionIndex(); steps > 0; --steps) {
            climb.answer(RIGHT);
            climb.takeStep();
        }
    }

    Climb climb;
};

TEST_F(ClimbRules, ThePotHoldsInTheFirstPhaseAndThenFollowsTheClock) {
    for (const auto& [seconds, pot] :
         {std::pair{250, 350'000}, {101, 350'000}, {100, 100'000}, {99, 99'000}}) {
        runClockTo(seconds);
        EXPECT_EQ(climb.currentMontepremi(), pot) << seconds;
    }
}

TEST_F(ClimbRules, ASlipLeadsBackToTheFirstQuestionAndKeepsTheFurthest) {
    climb.answer(WRONG);
    climb.takeStep();
    // A slip on question 1 is no progress, whereas the one on question 12 below counts as 12.
    EXPECT_EQ(climb.maxProgressIndex(), 0);

    climbTo(12);
    for (int second = 1; second < Climb::CLIMB_QUESTION_SECONDS; ++second) {
        EXPECT_FALSE(climb.tickQuestion());
    }
    EXPECT_EQ(climb.tickQuestion(), Quiz::Reply::TimedOut);
    climb.takeStep();
    EXPECT_EQ(climb.question().id, 1);
    climbTo(3);
    EXPECT_EQ(climb.maxProgressIndex(), 12);
}

TEST_F(ClimbRules, AClosedQuestionTakesNothingMore) {
    EXPECT_EQ(climb.answer(RIGHT), Quiz::Reply::Right);
    EXPECT_FALSE(climb.answer(WRONG));
    EXPECT_FALSE(climb.changeQuestion(sampleQuestion(99)));
    climb.takeStep();
    // With no answer given since the last step none is due, so the second call changes nothing and
    // question 2 stays.
    climb.takeStep();
    EXPECT_EQ(climb.question().id, 2);
}

TEST_F(ClimbRules, AChangedQuestionKeepsItsPlaceForLaterAttempts) {
    climbTo(2);
    climb.tickQuestion();
    climb.changeQuestion(sampleQuestion(99));
    climb.takeStep();
    EXPECT_EQ(climb.currentQuestionIndex(), 2);
    // The second already spent is given back along with the new question.
    EXPECT_EQ(climb.questionCountdown(), 10);

    climb.answer(WRONG);
    climb.takeStep();
    climbTo(2);
    EXPECT_EQ(climb.question().id, 99);
}

TEST_F(ClimbRules, FreezingIsPossibleFromFiftySecondsAndKeepsThePot) {
    runClockTo(51);
    climb.freeze();
    EXPECT_FALSE(climb.isFrozen());

    runClockTo(37);
    climb.freeze();
    climb.tickClock();
    // One past the last question, so that question 21 is answered too and the climb succeeds.
    // Giving up afterwards takes away neither the success nor the frozen pot.
    climbTo(22);
    climb.giveUp();
    EXPECT_TRUE(climb.isOver() && climb.success());
    EXPECT_EQ(climb.currentMontepremi(), 37'000);
    EXPECT_EQ(climb.totalCountdown(), 37);
    EXPECT_EQ(climb.maxProgressIndex(), 21);
}

TEST_F(ClimbRules, AFrozenSlipIsForgivenOnce) {
    runClockTo(40);
    climb.freeze();
    climbTo(5);
    climb.answer(WRONG);
    EXPECT_EQ(climb.offer(), Climb::Offer::Refreeze);

    // Accepting keeps the pot frozen at 40 x 1000 but not the place, as the next step leads to
    // question 1.
    climb.acceptOffer();
    climb.takeStep();
    EXPECT_EQ(climb.question().id, 1);
    EXPECT_EQ(climb.currentMontepremi(), 40'000);

    climb.answer(WRONG);
    EXPECT_TRUE(climb.isOver());
    EXPECT_FALSE(climb.offer() || climb.isStepDue());
    EXPECT_EQ(climb.currentMontepremi(), 0);
}

TEST_F(ClimbRules, ExtraTimeResumesTheQuestionAndIsSoldOnce) {
    climb.tickQuestion();
    runClockTo(0);
    EXPECT_EQ(climb.offer(), Climb::Offer::ExtraTime);
    // While the offer stands, the question's time does not run either: after the one tick above it
    // still has 9 seconds once the offer is taken.
    climb.tickQuestion();
    EXPECT_FALSE(climb.answer(RIGHT) || climb.canFreeze());

    climb.acceptOffer();
    EXPECT_TRUE(climb.isOpen() && climb.canFreeze());
    EXPECT_EQ(climb.questionCountdown(), 9);
    // The offer adds 15 seconds, worth 15 x 1000.
    EXPECT_EQ(climb.currentMontepremi(), 15'000);

    runClockTo(0);
    EXPECT_TRUE(climb.isOver());
    EXPECT_FALSE(climb.offer() || climb.isOpen());
}

TEST_F(ClimbRules, ASuccessWaitsForTheOfferThatOvertookIt) {
    climbTo(21);
    climb.answer(RIGHT);
    // Time runs out between the last right answer and its step, so the offer must be settled
    // before the climb can end.
    runClockTo(0);
    climb.takeStep();
    EXPECT_FALSE(climb.isOver());

    // A copy, so that refusing and accepting both start from the same state.
    Climb refused = climb;
    refused.giveUp();
    EXPECT_TRUE(refused.success());
    EXPECT_EQ(refused.currentMontepremi(), 0);

    climb.acceptOffer();
    climb.takeStep();
    EXPECT_TRUE(climb.isOver());
    EXPECT_EQ(climb.currentMontepremi(), 15'000);
}

} // namespace
} // namespace vorbela

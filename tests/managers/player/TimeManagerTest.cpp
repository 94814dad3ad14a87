/*
 * Tests how energy returns with time: 100 for each 30 minutes, up to 500. The manager compares the
 * clock with the time of the last step, which the store keeps, so steps missed while away are
 * caught up at a launch or a refresh. While the game runs they come on a timer, and each stored
 * step is announced by an event.
 */
#include "managers/player/TimeManager.h"

#include "managers/Events.h"
#include "managers/player/StoreFixture.h"

namespace vorbela {
namespace {

struct Energy : StoreFixture {
    Energy() {
        scope.listen<EnergyAddedEvent>(
            [this](const EnergyAddedEvent& step) { steps.push_back(step.energy); });
    }

    // Sets the energy before the clock moves, so the time away counts from that moment.
    void launch(int energy, Duration away) {
        data->setEnergy(energy);
        clock.move(away);
        time.emplace(runtime, clock, *data).init(false);
    }

    std::optional<TimeManager> time;
    std::vector<int> steps;
};

TEST_F(Energy, CatchesUpInWholeStepsAtALaunch) {
    struct Case {
        int before;
        Duration away;
        int after;
        int secondsToGo;
    };
    // 45 minutes give one step, and the count then starts afresh at 1800 without the spare 15
    // minutes. A clock one hour behind waits 3600 + 1800 seconds; beyond a day behind, the stored
    // time is given up.
    for (const auto& [before, away, after, secondsToGo] : {Case{200, 2h, 500, 1800},
                                                           {300, 45min, 400, 1800},
                                                           {300, 20min, 300, 600},
                                                           // After a clock that was set back, or ran
                                                           // fast: up to a day ahead it waits longer.
                                                           {300, -1h, 300, 5400},
                                                           {300, -24h, 300, 88'200},
                                                           {300, -24h - 1s, 300, 1800},
                                                           {300, -std::chrono::years(3), 300, 1800},
                                                           {0, std::chrono::years(5000), 500, 1800}}) {
        launch(before, away);
        EXPECT_EQ(data->getEnergy(), after);
        EXPECT_EQ(time->nextUpdateInSec(), secondsToGo);
    }
}

TEST_F(Energy, CountsFromNowAtACatchUpAfterAClockThatRanFast) {
    launch(300, 0s);
    // Put right after more than a day that it ran fast.
    clock.move(-25h);
    EXPECT_EQ(time->nextUpdateInSec(), 1800);
    // Stores the present as the new start. Otherwise the old time would still lie more than a day
    // ahead after the next half hour, and no step would come.
    time->refresh();
    EXPECT_EQ(time->nextUpdateInSec(), 1800);
    clock.move(30min);
    time->refresh();
    EXPECT_EQ(data->getEnergy(), 400);
    EXPECT_EQ(time->nextUpdateInSec(), 1800);
}

TEST_F(Energy, EarnsNothingByAClockMovedForthAndBack) {
    launch(0, 0s);
    for (int turn = 0; turn < 5; ++turn) {
        clock.move(30min);
        time->refresh();
        clock.move(-30min);
        // The first turn earns 100 and puts the last step 30 minutes ahead of the clock. Later
        // turns only reach that moment again, so nothing is added.
        time->refresh();
    }
    EXPECT_EQ(data->getEnergy(), 100);
    EXPECT_EQ(time->nextUpdateInSec(), 3600);
}

TEST_F(Energy, StepsOnWhateverIsSpentAndAlsoWhenFull) {
    launch(400, 20min);
    wait(5min);
    data->decreaseEnergy(100, 0);
    wait(5min - 1s);
    EXPECT_THAT(steps, testing::IsEmpty());
    wait(1h + 1s);
    // Steps fall 10, 40 and 70 minutes after the launch. Spending does not shift them, and the one
    // at full energy is announced too.
    EXPECT_THAT(steps, testing::ElementsAre(400, 500, 500));
}

TEST_F(Energy, ComesOnlyByCatchingUpInTheFirstRun) {
    time.emplace(runtime, clock, *data).init(true);
    data->decreaseEnergy(900, 0);
    wait(40min);
    EXPECT_EQ(data->getEnergy(), 0);
    // The step is overdue, but in the first run no timer adds it; 0 is also the lowest value
    // shown.
    EXPECT_EQ(time->nextUpdateInSec(), 0);

    time->refresh();
    EXPECT_EQ(data->getEnergy(), 100);
    EXPECT_EQ(time->nextUpdateInSec(), 1800);
}

TEST_F(Energy, AnnouncesNoStepThatCouldNotBeStoredAndAddsItWithTheNext) {
    launch(0, 0s);
    sabotage("UPDATE ON QB_USER");
    wait(31min);
    EXPECT_EQ(time->nextUpdateInSec(), 0);
    repair();
    wait(30min);
    // The failed step stays due, so at 60 minutes both arrive as one event, and one minute of the
    // next wait has passed.
    EXPECT_THAT(steps, testing::ElementsAre(200));
    EXPECT_EQ(time->nextUpdateInSec(), 1800 - 60);
}

} // namespace
} // namespace vorbela

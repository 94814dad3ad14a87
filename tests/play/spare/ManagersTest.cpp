/*
 * Checks a shop that sells energy for coins, and an objectives manager that counts down on the
 * runtime's clock and holds a database. The shop is taken through a table of purchases, with coins
 * and energy set afresh for each row. The objectives are tested by moving the runtime's time on
 * and collecting the events they send.
 */
#include "managers/spare/GameStoreManager.h"
#include "managers/spare/ObjectivesManager_old.h"
#include "play/spare/SpareFixture.h"

namespace vorbela {
namespace {

using testing::ElementsAre;

using EnergyShop = SpareFixture;
using OlderObjectives = SpareFixture;

TEST_F(EnergyShop, SellsToWhoeverHasThePrice) {
    struct Case {
        // A pointer to a member function lets one loop drive both purchases.
        bool (GameStoreManager::*buy)();
        int coins;
        int energy;
        bool bought;
        int energyAfter;
    };
    constexpr auto FULL = &GameStoreManager::buyFullEnergy;
    constexpr auto SINGLE = &GameStoreManager::buySingleGameEnergy;
    GameStoreManager shop(data(), game().time);
    // The rows sit at the edge of each price: 100 coins buy full energy and 99 do not, 5 buy a
    // single game and 4 do not. A single game adds 100, from 100 to 200, but in the last row
    // energy stays at 500 although the 5 coins are spent.
    for (const auto& [buy, coins, energy, bought, energyAfter] : {Case{FULL, 100, 0, true, 500},
                                                                  {FULL, 99, 0, false, 0},
                                                                  {SINGLE, 5, 100, true, 200},
                                                                  {SINGLE, 4, 100, false, 100},
                                                                  {SINGLE, 5, 500, true, 500}}) {
        SCOPED_TRACE(coins);
        data().setCoins(coins);
        data().setEnergy(energy);
        EXPECT_EQ((shop.*buy)(), bought);
        EXPECT_EQ(data().getCoins(), bought ? 0 : coins);
        EXPECT_EQ(data().getEnergy(), energyAfter);
    }
}

TEST_F(OlderObjectives, CountDownOnOneClockAndKeepTheDatabaseUntilTheExit) {
    using Event = ObjectivesManager_old::ObjectiveEvent;
    std::vector<int> ticks;
    Scope scope(runtime());
    // The listener writes to ticks by reference, so ticks is declared before the scope and
    // outlives it.
    scope.listen<Event>([&ticks](const Event& event) { ticks.push_back(event.countdown); });
    ObjectivesManager_old objectives(runtime(), game().device.sandbox);
    ASSERT_FALSE(objectives.init());
    EXPECT_EQ(objectives.objectiveType(Counter::WonCoins).obj, "ottenere X*100 monete");

    objectives.onObjectiveStatusUpdateReceived(7, 2);
    objectives.decreaseCountdownClock();
    objectives.startCountdownClock();
    objectives.startCountdownClock();
    runtime().advance(61s);
    // The clock was started twice, yet a single event has come after 61 seconds. Five more minutes
    // add the 0 and nothing below it.
    EXPECT_THAT(ticks, ElementsAre(1));
    runtime().advance(5min);
    EXPECT_THAT(ticks, ElementsAre(1, 0));

    EXPECT_TRUE(objectives.db().isOpen());
    host().announce({SystemEvent::Kind::Exit});
    EXPECT_FALSE(objectives.db().isOpen());
}

} // namespace
} // namespace vorbela

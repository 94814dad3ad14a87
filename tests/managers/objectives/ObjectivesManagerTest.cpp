/*
 * Drives an objectives manager through assignment, progress, expiry, purchase and payment, and
 * checks what the player would notice: toasts, dialogs, coins, diamonds and the requests waiting
 * for the server. The data store, the session and the documents folder outlive restart(), which
 * replaces the manager, so whatever the new manager knows about earlier play comes from them. A
 * test calls configure() after restart() before it expects a running objective. Coins are paid
 * locally at once, whereas diamonds are asked of the server and change when its answer arrives.
 */
#include "managers/objectives/ObjectivesManager.h"

#include "managers/Events.h"
#include "managers/server/GameServer.h"
#include "managers/services/ServicesFixture.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "support/Replies.h"

namespace vorbela {
namespace {

using enum Counter;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const FileRef CURRENT{"currentObjective.json", Folder::Documents};
constexpr auto CLOSER = "Complimenti! Ora il tuo obiettivo è più vicino";

/// Day 17 asks for three matches won and three refreezes, and has two stars. Day 16 has one, day 15 three.
struct ObjectivesManagerTest : ServicesFixture {
    // Coins start at 0 so that a balance can be compared with a prize directly. The listeners come
    // before restart(), so whatever init() announces is recorded as well.
    ObjectivesManagerTest() {
        session.user = readUser(replies::player());
        data.setCoins(0);
        scope.listen<ToastRequest>([this](const ToastRequest& toast) { toasts.push_back(toast.text); });
        scope.listen<ConfigRequest>([this](const ConfigRequest&) { ++configRequests; });
        restart();
    }

    void restart() {
        // Unanswered requests end with the old run, so anything pending later was sent by the new
        // manager.
        network.pending.clear();
        manager.emplace(runtime, device, session, server, data).init();
    }

    // Plays the daily configuration: the day's id, 60 seconds until the day ends, the diamonds for
    // one, two and three stars, and eleven labels, the first for today and the rest for the ten
    // past days of the window.
    void configure(int day, const PerStars& diamonds = {0, 1, 2}) {
        manager->onObjectiveStatusUpdateReceived(day, 60, diamonds,
                                                 {"oggi", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    }

    void reachBothGoals() {
        // A copy, because the manager's own entry may change or vanish while the counters rise.
        // Adding one to each target shows that passing a goal counts like meeting it.
        const Objective objective = manager->currentObjective().value().data;
        manager->updateCounter(objective.obj1, objective.value1 + 1);
        manager->updateCounter(objective.obj2, objective.value2 + 1);
    }

    // 0 stands for no running objective; the ids used here are day numbers.
    int runningId() const { return manager->currentObjective() ? manager->currentObjective()->id() : 0; }

    // Declared before the manager that is built on it, and therefore destroyed after it.
    GameServer server{runtime, device, settings};
    std::optional<ObjectivesManager> manager;
    std::vector<std::string> toasts;
    int configRequests = 0;
};

TEST_F(ObjectivesManagerTest, AnObjectiveGoesFromAssignmentToPaymentAcrossARestart) {
    configure(17);
    EXPECT_TRUE(manager->isPlayingObjectiveOfTheDay());
    EXPECT_EQ(manager->currentObjective()->day, "oggi");
    // Three wins complete the first goal, yet with the second still open the toast is the same as
    // for partial progress.
    manager->updateCounter(WonSoloMatches, 3);
    manager->updateCounter(UsedReFreeze);

    restart();
    configure(17);
    EXPECT_EQ(manager->currentObjective()->description.obj2Desc, "giocare 3 volte ricongela");
    // One refreeze of three gives 33 percent, so the counter was read back after the restart.
    EXPECT_EQ(manager->currentObjective()->data.percentage2, 33);
    EXPECT_THAT(toasts, ElementsAre(CLOSER, CLOSER));

    toasts.clear();
    session.user->fbId = "99";
    // The stored 1 plus 2 reaches 3. With both goals met, the usual toast is followed by the one
    // that names the two-star prize.
    manager->updateCounter(UsedReFreeze, 2);
    EXPECT_THAT(toasts, ElementsAre(CLOSER, "Obiettivo raggiunto! Guadagni 150 monete e un diamante!"));
    Json richer = replies::player();
    richer.set("diamonds", 4);
    // The player had 3 diamonds and earns 1. The checksum covers the device id, both values and
    // the key, but not the fbid.
    EXPECT_EQ(network.answer(richer.dump()).body,
              "deviceid=device-1&previousvalue=3&newvalue=4&fbid=99&checksum=" + sha1Hex("device-134key"));
    EXPECT_EQ(session.user->diamonds, 4);

    restart();
    configure(17);
    EXPECT_EQ(runningId(), 0);
    EXPECT_EQ(manager->counters()[WonSoloMatches], 0);
    EXPECT_EQ(data.getCoins(), 150);
    EXPECT_THAT(network.pending, IsEmpty());
}

TEST_F(ObjectivesManagerTest, TheEndOfTheDayDropsTheObjectiveAndAsksForTheNext) {
    configure(17);
    manager->updateCounter(UsedFreeze);
    // One second before the 60 run out nothing has happened yet; the wait after it crosses the end
    // and must lead to a single request, not one per tick.
    wait(59s);
    EXPECT_EQ(manager->countdown(), 1);
    EXPECT_EQ(configRequests, 0);
    wait(5s);
    EXPECT_EQ(configRequests, 1);
    EXPECT_THAT(toasts, ElementsAre("Il tempo per raggiungere il tuo obiettivo è scaduto!"));

    // The expired day is not handed out again when the same configuration arrives, and its
    // counters are gone. A new day starts normally.
    configure(17);
    EXPECT_EQ(runningId(), 0);
    EXPECT_EQ(manager->counters()[UsedFreeze], 0);
    configure(18);
    EXPECT_EQ(runningId(), 18);
}

TEST_F(ObjectivesManagerTest, APastObjectiveIsBoughtForItsCostAndStaysMarked) {
    configure(17);
    manager->updateCounter(UsedFreeze);
    data.setCoins(99);
    // Today's objective is not for sale, and that refusal opens no dialog. Day 15 is, but costs
    // 100, so 99 coins bring up the dialog.
    EXPECT_FALSE(manager->purchaseObjective(17));
    EXPECT_FALSE(dialogs.top());
    EXPECT_FALSE(manager->purchaseObjective(15));
    EXPECT_EQ(dialogs.top().value().title, "Monete insufficienti");

    data.setCoins(100);
    EXPECT_TRUE(manager->purchaseObjective(15));
    EXPECT_EQ(data.getCoins(), 0);
    // Buying replaces the running objective, so the progress made for day 17 is discarded.
    EXPECT_EQ(manager->counters()[UsedFreeze], 0);
    EXPECT_FALSE(manager->isPlayingObjectiveOfTheDay());

    restart();
    // The bought objective survives the restart and is paid by the newest table: three stars now
    // give 5 diamonds. It can be bought again after that, which makes the coins 0 + 300 - 100 +
    // 300 = 500.
    configure(17, {0, 1, 5});
    reachBothGoals();
    EXPECT_EQ(toasts.back(), "Obiettivo raggiunto! Guadagni 300 monete e 5 diamanti!");
    EXPECT_TRUE(manager->purchaseObjective(15));
    reachBothGoals();
    EXPECT_EQ(data.getCoins(), 500);

    configure(18, {0, 4, 5});
    const auto& window = manager->movingWindow();
    const auto facts = [](const ObjectiveEntry& entry) {
        return std::tuple(entry.id(), entry.day, entry.played, entry.description.prizeDiamonds);
    };
    ASSERT_EQ(window.size(), 10);
    // Day 17 has just entered the window and shows the two-star value of the newest table, 4. Day
    // 15 still shows the 2 it was listed with under {0, 1, 2}, and remains marked as played.
    EXPECT_EQ(facts(window[0]), std::tuple(17, "1", false, 4));
    EXPECT_EQ(facts(window[2]), std::tuple(15, "3", true, 2));
}

TEST_F(ObjectivesManagerTest, AnInterruptedPaymentIsFinishedOnceEvenOnAnotherDay) {
    configure(17);
    // Failing otherwise than by another program's lock, the payment is not kept for later.
    auto rival = Database::open(documents.path() / "data.db", Database::Mode::ReadWrite);
    // The trigger blocks the receipt that is stored with the coins, so the payment fails as a
    // whole while the earned prize stays in the objective's file.
    ASSERT_TRUE(rival->run("CREATE TRIGGER full BEFORE INSERT ON QB_GAMEPROPS BEGIN SELECT RAISE(ABORT, "
                           "'no room'); END"));
    reachBothGoals();
    ASSERT_TRUE(rival->run("DROP TRIGGER full"));
    EXPECT_EQ(data.getCoins(), 0);
    const std::string earned = sandbox.read(CURRENT).value();

    // The second start finds what a kill just after the coins would have left.
    for (int start = 0; start < 2; ++start) {
        // Writing the same prize back before the second start tests the receipt: the coins remain
        // 150 although the file asks for them again. The diamonds, not yet granted, are requested
        // at both starts.
        ASSERT_TRUE(sandbox.write(CURRENT, earned));
        restart();
        configure(18);
        EXPECT_EQ(data.getCoins(), 150);
        ASSERT_EQ(network.pending.size(), 1);
        EXPECT_THAT(network.pending[0].request.body, HasSubstr("newvalue=4"));
    }
}

TEST_F(ObjectivesManagerTest, APrizeThatNoObjectivePaysIsADamagedFile) {
    configure(17);
    // None of these can come from the one, two or three stars, which pay 75, 150 and 300 coins:
    // negative, huge, unlisted, fractional or absent amounts. The whole prize is dropped, so a
    // valid half is not paid either.
    for (const char* prize :
         {R"({"receipt": "r1", "coins": -500, "diamonds": 0})",
          R"({"receipt": "r2", "coins": 1000000, "diamonds": 1})",
          R"({"receipt": "r3", "coins": 100, "diamonds": 1})",
          R"({"receipt": "r5", "coins": 150.5, "diamonds": 1})", R"({"receipt": "r6", "diamonds": 1})",
          R"({"receipt": "r7", "coins": 150, "diamonds": 1.5})"}) {
        SCOPED_TRACE(prize);
        ASSERT_TRUE(sandbox.write(CURRENT, prize));
        toasts.clear();
        restart();
        configure(17);
        EXPECT_EQ(data.getCoins(), 0);
        EXPECT_THAT(toasts, IsEmpty());
        EXPECT_THAT(network.pending, IsEmpty());
    }
}

/// A prize left in a file that can no longer be replaced, by a folder in the way of its new copy, comes back
/// at every start.
TEST_F(ObjectivesManagerTest, APrizeThatStaysInItsFilePaysItsCoinsAndDiamondsOnce) {
    configure(17);
    const auto inTheWay = documents.path() / "currentObjective.json.part";
    // Below none, as a server's table once made them: none.
    for (const auto& [prize, coins, diamonds] :
         {std::tuple(R"({"receipt": "r1", "coins": 150, "diamonds": 2})", 150, 2),
          std::tuple(R"({"receipt": "r2", "coins": 75, "diamonds": -1})", 75, 0),
          std::tuple(R"({"receipt": "r3", "coins": 300, "diamonds": -1000000})", 300, 0)}) {
        SCOPED_TRACE(prize);
        ASSERT_TRUE(writeFile(documents.path() / "currentObjective.json", prize));
        // Placed only after the prize has been written, and removed at the end of the round, so
        // that the next case can write its own.
        std::filesystem::create_directory(inTheWay);
        data.setCoins(0);
        const int before = session.user->diamonds;
        for (int start = 0; start < 3; ++start) {
            restart();
            configure(17);
            // The server gives what it is asked for.
            while (!network.pending.empty()) {
                const std::string body = network.pending.front().request.body;
                // Skips the nine characters of "newvalue="; std::stoi then stops at the following
                // ampersand.
                const auto asked = body.substr(body.find("newvalue=") + 9);
                Json player = replies::player();
                player.set("diamonds", std::stoi(asked));
                network.answer(player.dump());
            }
        }
        // Three starts read the same receipt, yet coins and diamonds rise once. For r1 the player
        // goes from 3 diamonds to 5, and later starts must not ask for 7.
        EXPECT_EQ(data.getCoins(), coins);
        EXPECT_EQ(session.user->diamonds, before + diamonds);
        std::filesystem::remove(inTheWay);
    }
}

TEST_F(ObjectivesManagerTest, DiamondsAreAskedForAgainAfterAKillUnlessTheyHaveArrived) {
    configure(17);
    reachBothGoals();
    restart();
    configure(17);
    // A repeated configuration within one run must not send the request a second time.
    configure(17);
    ASSERT_EQ(network.pending.size(), 1);
    EXPECT_THAT(network.pending[0].request.body, HasSubstr("previousvalue=3&newvalue=4"));

    // The player already has the 4 diamonds that were asked for, as after a kill between the
    // server's grant and its answer, so there is nothing left to request.
    session.user->diamonds = 4;
    restart();
    configure(17);
    EXPECT_THAT(network.pending, IsEmpty());
}

TEST_F(ObjectivesManagerTest, AFailedDiamondRequestIsRepeatedUntilThePlayerGivesUp) {
    configure(16);
    reachBothGoals();
    EXPECT_EQ(toasts.back(), "Obiettivo raggiunto! Guadagni 75 monete!");
    // One star earns no diamonds. The request still goes out with equal values, but its failure
    // costs the player nothing and opens no dialog.
    EXPECT_THAT(network.fail().body, HasSubstr("previousvalue=3&newvalue=3"));
    EXPECT_FALSE(dialogs.top());

    configure(17);
    reachBothGoals();
    network.fail();
    // A retry counts from the diamonds the player has at that moment: 7 becomes 8, instead of
    // repeating the old 3 and 4. An unreadable answer and a refusal both lead back to the dialog.
    session.user->diamonds = 7;
    dialogs.press("Riprova");
    EXPECT_THAT(network.answer("<html>").body, HasSubstr("previousvalue=7&newvalue=8"));
    dialogs.press("Riprova");
    EXPECT_THAT(network.answer(replies::refusal("No.").dump()).body, HasSubstr("newvalue=8"));
    EXPECT_EQ(dialogs.top().value().text, "No.\nControlla la tua connessione e riprova.");
    // Giving up is remembered, so the next start does not ask again.
    dialogs.press("Annulla");

    restart();
    configure(17);
    EXPECT_THAT(network.pending, IsEmpty());
}

TEST_F(ObjectivesManagerTest, TheDaysObjectiveSurvivesTheLossOfEitherOfItsTwoWrites) {
    // Each round blocks one of the two files with a folder where its new copy would go. The second
    // round needs a fresh day, hence the increment, which the macro evaluates once.
    for (int day = 17; const char* blocked : {"currentObjective.json.part", "playedObjectives.json.part"}) {
        std::filesystem::create_directory(documents.path() / blocked);
        configure(day);
        std::filesystem::remove(documents.path() / blocked);
        restart();
        configure(day);
        EXPECT_EQ(runningId(), day++);
    }
}

TEST_F(ObjectivesManagerTest, DamagedFilesCountAsMissing) {
    const std::pair<const char*, const char*> files[] = {
        {"objectivesList.json",
         R"([7, {"id": 16, "played": 1, "data": {"id": 16, "obj1": 99, "value1": 0}}])"},
        {"playedObjectives.json", "[17"},
        {"counters_17.json", R"({"used_ReFreeze": 1.5, "won_SoloMatches": "x"})"}};
    for (const auto& [name, content] : files) {
        ASSERT_TRUE(sandbox.write({name, Folder::Documents}, content));
    }
    restart();
    // No objective runs yet, so this win must not be counted: the first percentage below stays 0.
    manager->updateCounter(WonSoloMatches);
    configure(17);
    EXPECT_FALSE(manager->movingWindow().at(0).played);
    EXPECT_EQ(manager->currentObjective().value().data.percentage1, 0);
    // The fractional count is accepted, 1.5 of 3 being 50 percent, while the text "x" counts as 0.
    EXPECT_EQ(manager->currentObjective().value().data.percentage2, 50);

    ASSERT_TRUE(sandbox.write(CURRENT, "{\"data"));
    configure(17);
    EXPECT_EQ(runningId(), 17);
}

TEST_F(ObjectivesManagerTest, ADayWithoutARowHasNoObjective) {
    // Without the table of objectives no day can be looked up, neither today nor a past one, so
    // the window stays empty too.
    sandbox = Sandbox(temporary.path(), documents.path(), temporary.path());
    restart();
    configure(17);
    EXPECT_EQ(runningId(), 0);
    EXPECT_THAT(manager->movingWindow(), IsEmpty());
}

} // namespace
} // namespace vorbela

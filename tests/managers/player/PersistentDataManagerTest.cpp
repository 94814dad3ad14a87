/*
 * Tests the player's store, data.db, mostly by changing or reading the file through a second
 * connection and then calling restart(), which opens it again with a new store. They cover first
 * launch, older or foreign files, payments that must be complete and unique, changes kept aside
 * while another program locks the file, and the progress and friends kept in the same database. A
 * first launch gives 50 coins and 500 energy, and the sums below start from there. FakeHost's
 * clock stands still unless a test moves it or waits.
 */
#include "managers/Events.h"
#include "managers/player/StoreFixture.h"
#include "platform/data/Files.h"

#include <regex>

namespace vorbela {
namespace {

using testing::ElementsAre;

// Gives the settings as one line in id order. The inner select sorts the rows before they are
// joined, and quote() keeps the stored type visible: text appears as '0', a number as 0.
struct DataStore : StoreFixture {
    std::string storedSettings() const {
        return *file()
                    .value("SELECT group_concat(id || ' ' || name || '=' || quote(value), ', ') FROM "
                           "(SELECT * FROM QB_SETTINGS ORDER BY id)")
                    .text();
    }
};

TEST_F(DataStore, GivesTheFirstCoinsAndEnergyOnce) {
    EXPECT_TRUE(data->isFirstLaunch());
    EXPECT_EQ(data->getEnergy(), 500);
    // A debt is allowed: 50 - 70 is stored as -20 and not stopped at zero.
    EXPECT_EQ(data->decreaseCoins(70), -20);
    const Timestamp firstStart = clock.now();
    // With no earlier run, the previous opening is the first start itself. After the restart an
    // hour later, the two opening times differ.
    EXPECT_EQ(data->getPreviousOpeningTime(), firstStart);

    clock.move(1h);
    restart();
    EXPECT_FALSE(data->isFirstLaunch());
    EXPECT_EQ(data->getCoins(), -20);
    EXPECT_EQ(data->getPreviousOpeningTime(), firstStart);
    EXPECT_EQ(data->getLastOpeningTime(), clock.now());
}

TEST_F(DataStore, MakesThePlayerAtTheNextStartIfTheFirstOneDied) {
    file().run("DELETE FROM QB_USER");
    // Without a player row there is no balance to change, and the result is empty rather than 10.
    EXPECT_EQ(data->increaseCoins(10), std::nullopt);
    sabotage("UPDATE OF energy ON QB_USER");
    // The start creates the player and then fails on the energy. It must report this and leave
    // nothing that the next start would take for a finished first launch, or the player would miss
    // the gift.
    EXPECT_THAT(data.emplace(runtime, device).init().value().message, testing::HasSubstr("no room"));

    repair();
    restart();
    EXPECT_TRUE(data->isFirstLaunch());
    EXPECT_EQ(data->getCoins(), 50);
    EXPECT_EQ(data->getEnergy(), 500);
}

TEST_F(DataStore, IsReadableByThePlayerOnlyFromTheFirstStartOn) {
    namespace fs = std::filesystem;
    const fs::path path = documents.path() / "data.db";
    const auto others = [&] {
        return fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all);
    };
    EXPECT_EQ(others(), fs::perms::none);

    // The store is closed before its file is opened up to others, so the next start has to take
    // those permissions away again itself, with the data untouched.
    data.reset();
    fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    restart();
    EXPECT_EQ(others(), fs::perms::none);
    EXPECT_EQ(data->getCoins(), 50);
}

TEST_F(DataStore, RefusesAFileOfAnotherProgramOrWithoutAKeyAndLeavesItAsItWas) {
    struct Case {
        const char* tables;
        bool refused;
    };
    const Case cases[] = {
        {"CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT); "
         "INSERT INTO accounts (owner) VALUES ('someone')",
         true},
        {"CREATE VIEW everything AS SELECT 1", true},
        // Rows without a name cannot be told apart, and the column cannot be added.
        {"CREATE TABLE QB_USER (id INTEGER PRIMARY KEY AUTOINCREMENT, coins INTEGER); "
         "INSERT INTO QB_USER (coins) VALUES (1000)",
         true},
        // A table that someone added beside the game's own is no reason to refuse the player's file.
        {"CREATE TABLE QB_USER (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, coins INTEGER, "
         "energy INTEGER, energylastupdatetime INTEGER, totalminigamescore INTEGER); CREATE TABLE notes (t)",
         false},
        {"", false},
    };
    const std::filesystem::path path = documents.path() / "data.db";
    for (const Case& given : cases) {
        SCOPED_TRACE(given.tables);
        data.reset();
        std::filesystem::remove(path);
        {
            // The inner block closes this connection before the file is read, so that the bytes
            // compared later are complete and come from the given tables alone.
            auto made = Database::open(path, Database::Mode::Create);
            ASSERT_TRUE(made && made->run(given.tables));
        }
        const auto before = readFile(path);
        const auto failure = data.emplace(runtime, device).init();
        ASSERT_EQ(failure.has_value(), given.refused);
        if (given.refused) {
            EXPECT_THAT(failure->message, testing::HasSubstr(path.string()));
            // A refusal must come before anything is written, whether a table, a column or a
            // setting: the file has to match byte for byte.
            EXPECT_EQ(readFile(path), before);
        } else {
            // The game's tables with no player in them: the first start.
            EXPECT_TRUE(data->isFirstLaunch());
            EXPECT_EQ(data->getCoins(), 50);
        }
    }
}

TEST_F(DataStore, GivesTheTablesOfAnOlderGameTheColumnsThatTheyLack) {
    // Each case removes columns from a complete file; coins and energy are what the player should
    // have after the next start.
    struct Case {
        const char* older;
        int coins;
        int energy;
    };
    // Where a column is missing, the player gets what a first start gives.
    const Case cases[] = {
        {"ALTER TABLE QB_USER DROP COLUMN energylastupdatetime; ALTER TABLE QB_USER DROP COLUMN "
         "totalminigamescore",
         1234, 200},
        {"ALTER TABLE QB_USER DROP COLUMN energy", 1234, 500},
        {"ALTER TABLE QB_USER DROP COLUMN coins", 50, 200},
        // The indexes that the schema makes need their columns first.
        {"DROP INDEX VRO_PAIDCHALLENGES_IDX; ALTER TABLE VRO_PAIDCHALLENGES DROP COLUMN challengeid; "
         "ALTER TABLE QB_GAMEPROPS DROP COLUMN value",
         1234, 200},
        {"DROP INDEX QB_FRIENDS_SCORE_IDX; ALTER TABLE QB_FRIENDS_SCORE DROP COLUMN levelid", 1234, 200},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.older);
        data.reset();
        std::filesystem::remove(documents.path() / "data.db");
        restart();
        // Neither value is a first-launch gift, so a kept value can be told from one that was
        // filled in again.
        ASSERT_TRUE(data->setCoins(1234) && data->setEnergy(200));
        data.reset();
        ASSERT_TRUE(file().run(given.older));
        clock.move(1h);

        restart();
        EXPECT_FALSE(data->isFirstLaunch());
        EXPECT_EQ(data->getCoins(), given.coins);
        EXPECT_EQ(data->getEnergy(), given.energy);
        // Holds even where the column itself was dropped, so the time is filled in together with
        // it.
        EXPECT_TRUE(data->getEnergyLastUpdateTime());
        // Nothing that the player does fails later for want of a column.
        EXPECT_TRUE(data->refillEnergy());
        EXPECT_EQ(data->getEnergyLastUpdateTime(), clock.now());
        EXPECT_EQ(data->increaseTotalMinigameScore(5), 5);
        EXPECT_EQ(data->payChallenge(7), Payment::Made);
        EXPECT_EQ(data->payOnce("day 3", 75), Payment::Made);
        // The refill costs 50, the challenge pays 200 and the receipt 75, so 1234 ends at 1459 and
        // a refilled 50 at 275.
        EXPECT_EQ(data->getCoins(), given.coins - 50 + 200 + 75);
        restart();
        // The marks were stored in the mended tables, not merely accepted, so a new run still
        // knows them.
        EXPECT_EQ(data->payChallenge(7), Payment::MadeBefore);
        EXPECT_EQ(data->payOnce("day 3", 75), Payment::MadeBefore);
    }
}

TEST_F(DataStore, KeepsItsSettingsAsTextAndMendsTheirTable) {
    ASSERT_TRUE(data->settings().saveSettingsData({Setting::SfxOn, 0}));
    // The row keeps its id but loses its known name, which leaves one setting missing and one
    // unknown.
    file().run("UPDATE QB_SETTINGS SET name = 'obsolete' WHERE name = 'musicvolume'");
    restart();

    EXPECT_FALSE(data->settings().isOn(Setting::SfxOn));
    // The unknown row is gone and musicvolume is back under id 3 with '0.5', while the changed
    // sfxon keeps its '0'. The quotes prove that values are stored as text.
    EXPECT_EQ(storedSettings(), "1 musicon='0', 2 sfxon='0', 3 musicvolume='0.5', 4 sfxvolume='0.5', "
                                "5 ads_enabled='1', 6 facebook_authorized='0', 7 palvessa_authorized='0'");
}

// For each payment the trigger breaks the write that accompanies the coins. The coins must then
// not move either. After repair() the same call must succeed, which also shows that the failed
// attempt left no mark behind; otherwise it would count as already paid.
TEST_F(DataStore, StoresAPaymentAndItsMarkTogetherOrNotAtAll) {
    struct Case {
        const char* mark;
        std::function<bool()> pay;
        int coins;
    };
    const Case cases[] = {
        {"UPDATE ON QB_SETTINGS", [this] { return data->grantFacebookAuth(); }, 50},
        {"UPDATE ON QB_SETTINGS", [this] { return data->grantPalvessaAuth(); }, 100},
        {"INSERT ON VRO_PAIDCHALLENGES", [this] { return data->payChallenge(42) == Payment::Made; }, 200},
        {"INSERT ON VRO_PAIDCHALLENGES",
         [this] {
             // The repeated 43 is paid once: two challenges at 200 make 400. The blocked attempt
             // may not pay the first of them either.
             return data->payChallenges({43, 44, 43}) == 2;
         },
         400},
        {"INSERT ON QB_GAMEPROPS", [this] { return data->payOnce("day 3", 75) == Payment::Made; }, 75},
        {"INSERT ON QB_GAMEPROPS", [this] { return data->awardFreeCoins(50); }, 50},
        {"UPDATE OF energy ON QB_USER", [this] { return data->refillEnergy(); }, -50},
    };
    for (const auto& [mark, pay, coins] : cases) {
        const int before = data->getCoins();
        sabotage(mark);
        EXPECT_FALSE(pay()) << mark;
        EXPECT_EQ(data->getCoins(), before) << mark;
        repair();
        EXPECT_TRUE(pay()) << mark;
        EXPECT_EQ(data->getCoins(), before + coins) << mark;
    }
}

TEST_F(DataStore, PaysNothingTwiceEvenAfterARestart) {
    std::vector<std::string> toasts;
    scope.listen<ToastRequest>([&](const ToastRequest& toast) { toasts.push_back(toast.text); });
    // The second round runs after a restart. The two grants return true again, since the player is
    // authorised, but pay nothing and show no second toast; the other two report that they were
    // paid before.
    for (const Payment expected : {Payment::Made, Payment::MadeBefore}) {
        EXPECT_TRUE(data->grantFacebookAuth() && data->grantPalvessaAuth());
        EXPECT_EQ(data->payChallenge(42), expected);
        EXPECT_EQ(data->payOnce("day 3", 75), expected);
        restart();
    }
    // The first launch's 50, then 50 and 100 for the logins, 200 for the challenge and 75 for the
    // receipt, each once.
    EXPECT_EQ(data->getCoins(), 50 + 50 + 100 + 200 + 75);
    EXPECT_THAT(toasts, ElementsAre("Hai ricevto 50 monete!", "Hai ricevto 100 monete!"));
    EXPECT_FALSE(data->isChallengePaid(43));
}

using Holding = std::pair<std::int64_t, std::int64_t>;

/// Another program that holds data.db.
struct LockedStore : DataStore {
    std::filesystem::path unsaved() const { return documents.path() / "unsavedChanges.json"; }

    // A plain BEGIN takes no lock in SQLite until the first statement, so the count that follows
    // is what really opens the reader's transaction. With BEGIN EXCLUSIVE no one else can write,
    // though stored() can still read.
    void lock(const char* how = "BEGIN EXCLUSIVE") {
        rival = file();
        ASSERT_TRUE(rival.run(how));
        ASSERT_TRUE(rival.value("SELECT count(*) FROM QB_USER").integer());
    }
    // Closing the connection ends its open transaction and with it the lock.
    void unlock() { rival.close(); }

    /// What the file itself holds.
    Holding stored() const {
        const auto row = file().rows("SELECT coins, energy FROM QB_USER").at(0);
        return {row[0].integer().value_or(-1), row[1].integer().value_or(-1)};
    }

    Database rival;
};

TEST_F(LockedStore, AReaderThatKeepsATransactionOpenHoldsBackNoWrite) {
    lock("BEGIN");
    EXPECT_EQ(data->increaseCoins(150), 200);
    EXPECT_TRUE(data->decreaseEnergy(100, 0));
    // With a mere reader about, the changes go straight into the file and are not set aside.
    EXPECT_FALSE(data->holdsUnsavedChanges());
    unlock();
    EXPECT_EQ(stored(), Holding(200, 400));
}

TEST_F(LockedStore, KeepsWhatItCannotStoreAndStoresItInOrderOnceItCan) {
    data->decreaseEnergy(300, 0);
    const auto lastStep = data->getEnergyLastUpdateTime();
    lock();
    clock.move(10min);
    // A match begun, given back, begun again and won; a first login; a refill's price and its energy.
    EXPECT_TRUE(data->decreaseEnergy(100, 0));
    EXPECT_TRUE(data->returnEnergy(100, 500));
    EXPECT_TRUE(data->decreaseEnergy(100, 0));
    // Spending energy and getting it back leave the time of the last step alone, so the wait for
    // the next step is not lengthened. The increase further down does move it.
    EXPECT_EQ(data->getEnergyLastUpdateTime(), lastStep);
    EXPECT_EQ(data->increaseCoins(150), 200);
    EXPECT_TRUE(data->increaseEnergy(100, 500));
    EXPECT_TRUE(data->grantPalvessaAuth());
    EXPECT_TRUE(data->isPalvessaAuthorized());
    EXPECT_EQ(data->payOnce("day 3", 75), Payment::Made);
    // The receipt is still waiting and not yet in the file, but it already prevents a second
    // payment.
    EXPECT_EQ(data->payOnce("day 3", 75), Payment::MadeBefore);
    EXPECT_TRUE(data->holdsUnsavedChanges());
    const Timestamp lastWin = clock.now();
    EXPECT_EQ(data->getEnergyLastUpdateTime(), lastWin);
    // Read as the file holds it, what waits is counted in.
    EXPECT_EQ(stored(), Holding(50, 200));
    // 50 in the file plus 150, 100 for the login and 75 make 375. Energy goes 200, 100, 200, 100
    // and back to 200.
    EXPECT_EQ(data->readCoins(), 375);
    EXPECT_EQ(data->readEnergy(), 200);
    EXPECT_EQ(data->decreaseCoins(25), 350);
    EXPECT_EQ(data->lastKnownCoins(), 350);
    EXPECT_EQ(data->lastKnownEnergy(), 200);
    unlock();
    // The store retries by itself; no further change is needed to make it write.
    wait(5s);
    EXPECT_FALSE(data->holdsUnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(unsaved()));
    EXPECT_EQ(stored(), Holding(350, 200));
    restart();
    EXPECT_EQ(data->getCoins(), 350);
    EXPECT_TRUE(data->isPalvessaAuthorized());
    EXPECT_EQ(data->getEnergyLastUpdateTime(), lastWin);
    // The receipt reached the file together with the coins, so it holds in the next run too.
    EXPECT_EQ(data->payOnce("day 3", 75), Payment::MadeBefore);
}

TEST_F(LockedStore, TakesInAtTheNextStartWhatARunLeftAndNeverTwice) {
    lock();
    EXPECT_EQ(data->increaseCoins(150), 200);
    EXPECT_TRUE(data->grantFacebookAuth());
    // Quit while the file is held.
    data.reset();
    unlock();
    const std::string left = *readFile(unsaved());

    restart();
    EXPECT_EQ(data->getCoins(), 250);
    EXPECT_TRUE(data->isFacebookAuthorized());
    EXPECT_FALSE(std::filesystem::exists(unsaved()));
    // Should a kill have come between taking it in and removing the file.
    ASSERT_TRUE(writeFile(unsaved(), left));
    // The file holds the same batch as before. The store recognises it as already taken in, adds
    // nothing and removes it.
    restart();
    EXPECT_EQ(data->getCoins(), 250);
    EXPECT_FALSE(std::filesystem::exists(unsaved()));
    // Changes kept after that are a batch of their own.
    lock();
    EXPECT_EQ(data->increaseCoins(1), 251);
    data.reset();
    unlock();
    restart();
    // The new batch is not mistaken for the old one: its single coin arrives.
    EXPECT_EQ(data->getCoins(), 251);
}

TEST_F(LockedStore, RefusesToStartOnUnsavedChangesThatCannotBeReadAndLeavesThem) {
    lock();
    data->increaseCoins(150);
    data.reset();
    unlock();
    const std::string good = *readFile(unsaved());
    // Not JSON, a foreign format, a file cut in half, the wrong kind of value, and a number turned
    // into text. Dropping any of them would lose the player's coins, so the start fails instead.
    for (const std::string& text :
         {std::string("not json"), std::string(R"({"format": "another game's"})"),
          good.substr(0, good.size() / 2), std::string(R"([1, 2, 3])"),
          std::regex_replace(good, std::regex(R"("coins": ?150)"), R"("coins":"150")")}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(writeFile(unsaved(), text));
        const auto failure = data.emplace(runtime, device).init();
        ASSERT_TRUE(failure);
        EXPECT_THAT(failure->message, testing::HasSubstr(unsaved().string()));
        // The message names the file and fits on one line.
        EXPECT_EQ(failure->message.find('\n'), std::string::npos);
        EXPECT_EQ(readFile(unsaved()), text);
        EXPECT_EQ(stored().first, 50);
    }
    ASSERT_TRUE(writeFile(unsaved(), good));
    // The refusals used nothing up: once the readable text is back, its 150 coins are added.
    restart();
    EXPECT_EQ(data->getCoins(), 200);
}

// Checks that changes merged with then() act like the same changes made one by one, which is what
// allows waiting changes to be kept as one. Adding up the amounts would not do: from 30, taking
// 100 stops at 0 and returning 100 gives 100, whereas the sum of both would leave 30.
TEST(EnergyChanges, OneAfterAnotherAreOne) {
    const std::vector<EnergyChange> changes{{.add = -100, .low = 0},   {.add = 100, .high = 500},
                                            {.low = 500, .high = 500}, {.add = 300, .high = 500},
                                            {.add = -100, .low = 0},   {.add = 100, .high = 200}};
    // Each start of each run of changes, from energies in and out of bounds.
    for (std::size_t first = 0; first < changes.size(); ++first) {
        EnergyChange kept = changes[first];
        // last is exclusive: at this point kept stands for the changes from first up to, but not
        // including, last.
        for (std::size_t last = first + 1; last <= changes.size(); ++last) {
            for (const std::int64_t energy : {-50, 0, 30, 100, 250, 499, 500, 650}) {
                std::int64_t stepped = energy;
                for (std::size_t index = first; index < last; ++index) {
                    stepped = changes[index].appliedTo(stepped);
                }
                EXPECT_EQ(kept.appliedTo(energy), stepped) << first << ".." << last << " from " << energy;
            }
            // In the final round there is no change left to merge, and changes[last] would lie
            // past the end.
            if (last < changes.size()) {
                kept = kept.then(changes[last]);
            }
        }
    }
}

TEST_F(DataStore, OffersFreeCoinsEveryFourHoursUnlessTheClockGoesBack) {
    int blocks = 0;
    scope.listen<FreeCoinsBlockedEvent>([&](const FreeCoinsBlockedEvent&) { ++blocks; });
    const auto offeredAfter = [this](Duration span) {
        clock.move(span);
        return data->canAwardFreeCoins();
    };
    EXPECT_TRUE(data->canAwardFreeCoins());
    data->awardFreeCoins(50);
    // Exactly four hours are not enough; one second more is.
    EXPECT_FALSE(offeredAfter(4h));
    EXPECT_TRUE(offeredAfter(1s));

    data->awardFreeCoins(50);
    EXPECT_FALSE(offeredAfter(-2h));
    EXPECT_EQ(blocks, 0);
    // Up to two hours before the last award merely means waiting. One second beyond that blocks
    // the offer, and it stays blocked 100 hours later, with the event sent once.
    EXPECT_FALSE(offeredAfter(-1s));
    EXPECT_FALSE(offeredAfter(100h));
    EXPECT_EQ(blocks, 1);
}

TEST_F(DataStore, RenamesThePlayerWithAnyTextAndKeepsTheCoins) {
    EXPECT_EQ(data->increaseTotalMinigameScore(30), 30);
    ASSERT_TRUE(data->renameCurrentUser("d'Artagnan\"; --"));
    restart();
    // The first letter becomes a capital, and the quotes, semicolon and dashes are stored as plain
    // text. The coins stay with the renamed player, while the minigame score starts again at 0.
    EXPECT_EQ(data->getCurrentUser(), "D'Artagnan\"; --");
    EXPECT_EQ(data->getCoins(), 50);
    EXPECT_EQ(data->getTotalMinigameScore(), 0);
}

TEST_F(DataStore, UnlocksANewLevelForAPlayerWhoHadReachedTheLast) {
    ProgressStore& progress = data->progress();
    progress.updateLevels(2);
    EXPECT_EQ(progress.getCurrentLevel(), std::nullopt);
    progress.unlockLevel(2);
    progress.updateLevels(4);
    // Level 2 was the last one and had been unlocked, so the first new level opens by itself. At
    // five levels nothing more opens, because level 4 had not been reached.
    EXPECT_EQ(progress.getCurrentLevel(), 3);
    progress.updateLevels(5);
    EXPECT_EQ(progress.getCurrentLevel(), 3);
    EXPECT_EQ(progress.getLevels().size(), 5U);
}

TEST_F(DataStore, ResetsTheBoardGameAndNothingThatWasEarned) {
    ProgressStore& progress = data->progress();
    // addPaidChallenges() marks 42 as paid without paying for it, which is why the coins come to
    // 50 + 75 = 125 and not 325.
    ASSERT_TRUE(progress.setLevels(2) && progress.unlockLevel(1) && progress.unlockLevel(2) &&
                progress.setLevelPlayed(1, 120) && progress.setStars(1, 3) && progress.setCrown(1, true) &&
                progress.loadRecipes({5}) && progress.unlockRecipe(5) &&
                progress.addAchievementReached("first") && data->addHelpShown("swap") &&
                data->addPaidChallenges(42) && data->payOnce("day 3", 75) == Payment::Made &&
                data->setLastFreeCoinsAwardedTime());
    EXPECT_EQ(progress.getLevels().at(1), (ProgressStore::Level{false, true, 3, true, 120}));
    EXPECT_EQ(progress.getFBStringScore(), "_120_0");
    EXPECT_EQ(progress.setZenScore(90), 1);
    // The result is the rank among the stored scores: 10 comes second to 90. After the reset the
    // same 10 comes first.
    EXPECT_EQ(progress.setZenScore(10), 2);
    EXPECT_EQ(file().value("SELECT maxscore FROM QB_SCORE").integer(), 90);

    ASSERT_TRUE(data->resetGame());
    // The reset does not leave everything locked: level 1 is open again, or the game could not be
    // started.
    EXPECT_EQ(progress.getLevels().at(1), ProgressStore::Level{.locked = false});
    EXPECT_EQ(progress.getCurrentLevel(), 1);
    EXPECT_EQ(progress.isRecipeLocked(5), true);
    EXPECT_FALSE(progress.hasAchievementBeenReached("first"));
    EXPECT_EQ(progress.setZenScore(10), 1);
    EXPECT_EQ(data->getLastOpeningTime(), std::nullopt);
    EXPECT_EQ(data->getLastFreeCoinsAwardedTime(), std::nullopt);
    EXPECT_TRUE(data->hasHelpBeenShown("swap") && data->isChallengePaid(42) && data->getCoins() == 125);
    // The receipt outlives the reset, so a reset cannot be used to earn the same prize again.
    EXPECT_EQ(data->payOnce("day 3", 75), Payment::MadeBefore);
}

TEST_F(DataStore, RanksTheFriendsWhoPlayLevelByLevel) {
    // Wraps a friend's scores as one reply of a batch, whose body is itself JSON in a string. The
    // scores are joined with underscores, in level order.
    const auto post = [](const char* id, const char* scores) {
        return Json::Object{
            {"body", fmt::format(R"({{"data":[{{"from":{{"id":"{}"}},"data":{{"score_str":"{}"}}}}]}})", id,
                                 scores)}};
    };
    FriendStore& friends = data->friends();
    data->progress().setLevels(2);
    ASSERT_TRUE(friends.saveFriendList(*Json::parse(R"({"data":[
        {"id":"1","first_name":"Ada","installed":true,"picture":{"data":{"url":"ada.png"}}},
        {"id":"2","first_name":"Bice","installed":true}, {"id":"3","first_name":"Ciro"}]})")));
    ASSERT_TRUE(friends.saveFriendsScore(Json::Array{post("1", "_90__7_5"), Json::Object{{"body", "<html>"}},
                                                     post("2", "_100"), post("3", "_999")}));

    using Score = FriendStore::Score;
    // The best score comes first on each level. A missing picture becomes an empty string, the
    // unreadable reply is skipped, and Ciro's 999 does not count because he has not installed the
    // game. Ada's 7 follows her 90 despite the double underscore, and her 5 appears nowhere.
    EXPECT_THAT(friends.getFriendsScore(),
                ElementsAre(ElementsAre(Score{"", "Bice", 100}, Score{"ada.png", "Ada", 90}),
                            ElementsAre(Score{"ada.png", "Ada", 7})));
    EXPECT_THAT(friends.getFriendsScore(3), testing::IsEmpty());
    friends.removeFacebookFriends();
    EXPECT_THAT(friends.getFriendIds(), testing::IsEmpty());
}

} // namespace
} // namespace vorbela

#include "managers/Events.h"
#include "managers/player/StoreFixture.h"
#include "platform/data/Files.h"

namespace vorbela {
namespace {

using testing::ElementsAre;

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
    EXPECT_EQ(data->decreaseCoins(70), -20);
    const Timestamp firstStart = clock.now();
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
    EXPECT_EQ(data->increaseCoins(10), std::nullopt);
    sabotage("UPDATE OF energy ON QB_USER");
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
            auto made = Database::open(path, Database::Mode::Create);
            ASSERT_TRUE(made && made->run(given.tables));
        }
        const auto before = readFile(path);
        const auto failure = data.emplace(runtime, device).init();
        ASSERT_EQ(failure.has_value(), given.refused);
        if (given.refused) {
            EXPECT_THAT(failure->message, testing::HasSubstr(path.string()));
            EXPECT_EQ(readFile(path), before);
        } else {
            // The game's tables with no player in them: the first start.
            EXPECT_TRUE(data->isFirstLaunch());
            EXPECT_EQ(data->getCoins(), 50);
        }
    }
}

TEST_F(DataStore, GivesTheTablesOfAnOlderGameTheColumnsThatTheyLack) {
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
        ASSERT_TRUE(data->setCoins(1234) && data->setEnergy(200));
        data.reset();
        ASSERT_TRUE(file().run(given.older));
        clock.move(1h);

        restart();
        EXPECT_FALSE(data->isFirstLaunch());
        EXPECT_EQ(data->getCoins(), given.coins);
        EXPECT_EQ(data->getEnergy(), given.energy);
        EXPECT_TRUE(data->getEnergyLastUpdateTime());
        // Nothing that the player does fails later for want of a column.
        EXPECT_TRUE(data->refillEnergy());
        EXPECT_EQ(data->getEnergyLastUpdateTime(), clock.now());
        EXPECT_EQ(data->increaseTotalMinigameScore(5), 5);
        EXPECT_EQ(data->payChallenge(7), Payment::Made);
        EXPECT_EQ(data->payOnce("day 3", 75), Payment::Made);
        EXPECT_EQ(data->getCoins(), given.coins - 50 + 200 + 75);
        restart();
        EXPECT_EQ(data->payChallenge(7), Payment::MadeBefore);
        EXPECT_EQ(data->payOnce("day 3", 75), Payment::MadeBefore);
    }
}

TEST_F(DataStore, KeepsItsSettingsAsTextAndMendsTheirTable) {
    ASSERT_TRUE(data->settings().saveSettingsData({Setting::SfxOn, 0}));
    file().run("UPDATE QB_SETTINGS SET name = 'obsolete' WHERE name = 'musicvolume'");
    restart();

    EXPECT_FALSE(data->settings().isOn(Setting::SfxOn));
    EXPECT_EQ(storedSettings(), "1 musicon='0', 2 sfxon='0', 3 musicvolume='0.5', 4 sfxvolume='0.5', "
                                "5 ads_enabled='1', 6 facebook_authorized='0', 7 palvessa_authorized='0'");
}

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
    for (const Payment expected : {Payment::Made, Payment::MadeBefore}) {
        EXPECT_TRUE(data->grantFacebookAuth() && data->grantPalvessaAuth());
        EXPECT_EQ(data->payChallenge(42), expected);
        EXPECT_EQ(data->payOnce("day 3", 75), expected);
        restart();
    }
    EXPECT_EQ(data->getCoins(), 50 + 50 + 100 + 200 + 75);
    EXPECT_THAT(toasts, ElementsAre("Hai ricevto 50 monete!", "Hai ricevto 100 monete!"));
    EXPECT_FALSE(data->isChallengePaid(43));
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
    EXPECT_FALSE(offeredAfter(4h));
    EXPECT_TRUE(offeredAfter(1s));

    data->awardFreeCoins(50);
    EXPECT_FALSE(offeredAfter(-2h));
    EXPECT_EQ(blocks, 0);
    EXPECT_FALSE(offeredAfter(-1s));
    EXPECT_FALSE(offeredAfter(100h));
    EXPECT_EQ(blocks, 1);
}

TEST_F(DataStore, RenamesThePlayerWithAnyTextAndKeepsTheCoins) {
    EXPECT_EQ(data->increaseTotalMinigameScore(30), 30);
    ASSERT_TRUE(data->renameCurrentUser("d'Artagnan\"; --"));
    restart();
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
    EXPECT_EQ(progress.getCurrentLevel(), 3);
    progress.updateLevels(5);
    EXPECT_EQ(progress.getCurrentLevel(), 3);
    EXPECT_EQ(progress.getLevels().size(), 5U);
}

TEST_F(DataStore, ResetsTheBoardGameAndNothingThatWasEarned) {
    ProgressStore& progress = data->progress();
    ASSERT_TRUE(progress.setLevels(2) && progress.unlockLevel(1) && progress.unlockLevel(2) &&
                progress.setLevelPlayed(1, 120) && progress.setStars(1, 3) && progress.setCrown(1, true) &&
                progress.loadRecipes({5}) && progress.unlockRecipe(5) &&
                progress.addAchievementReached("first") && data->addHelpShown("swap") &&
                data->addPaidChallenges(42) && data->payOnce("day 3", 75) == Payment::Made &&
                data->setLastFreeCoinsAwardedTime());
    EXPECT_EQ(progress.getLevels().at(1), (ProgressStore::Level{false, true, 3, true, 120}));
    EXPECT_EQ(progress.getFBStringScore(), "_120_0");
    EXPECT_EQ(progress.setZenScore(90), 1);
    EXPECT_EQ(progress.setZenScore(10), 2);
    EXPECT_EQ(file().value("SELECT maxscore FROM QB_SCORE").integer(), 90);

    ASSERT_TRUE(data->resetGame());
    EXPECT_EQ(progress.getLevels().at(1), ProgressStore::Level{.locked = false});
    EXPECT_EQ(progress.getCurrentLevel(), 1);
    EXPECT_EQ(progress.isRecipeLocked(5), true);
    EXPECT_FALSE(progress.hasAchievementBeenReached("first"));
    EXPECT_EQ(progress.setZenScore(10), 1);
    EXPECT_EQ(data->getLastOpeningTime(), std::nullopt);
    EXPECT_EQ(data->getLastFreeCoinsAwardedTime(), std::nullopt);
    EXPECT_TRUE(data->hasHelpBeenShown("swap") && data->isChallengePaid(42) && data->getCoins() == 125);
    EXPECT_EQ(data->payOnce("day 3", 75), Payment::MadeBefore);
}

TEST_F(DataStore, RanksTheFriendsWhoPlayLevelByLevel) {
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
    EXPECT_THAT(friends.getFriendsScore(),
                ElementsAre(ElementsAre(Score{"", "Bice", 100}, Score{"ada.png", "Ada", 90}),
                            ElementsAre(Score{"ada.png", "Ada", 7})));
    EXPECT_THAT(friends.getFriendsScore(3), testing::IsEmpty());
    friends.removeFacebookFriends();
    EXPECT_THAT(friends.getFriendIds(), testing::IsEmpty());
}

} // namespace
} // namespace vorbela

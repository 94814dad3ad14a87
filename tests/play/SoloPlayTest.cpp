/*
 * Plays whole solo matches, with their rounds, climb, helps and lives, and checks what they cost,
 * pay and count. A Contestant answers the questions through the phone that the fixture itself is.
 * The first group of tests begins inside a match; the second starts the game itself, so that the
 * question database can be blocked beforehand. Some tests hold a database open from a second
 * connection, as another program might, and check that no coin or life is lost or paid twice.
 */
#include "managers/objectives/ObjectivesManager.h"
#include "play/support/Contestant.h"

#include <filesystem>

namespace vorbela {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The player member is built before the body of the constructor runs, so it can start the match
// there. Tests begin with a life already spent.
struct SoloPlay : testing::Test, Phone {
    SoloPlay() {
        start();
        reachHub();
        player.startSoloMatch();
    }

    // A test that expects warnings has to check and clear them before it ends.
    void TearDown() override { EXPECT_THAT(warnings, IsEmpty()); }

    /// In as many matches as the wheel makes it take.
    void earnTheClimb() {
        // A false result means that the match has ended without the lead, so its closing message
        // is confirmed and a new match begins.
        while (!player.outscoreOpponent()) {
            player.acknowledge(scenes::HUB);
            player.startSoloMatch();
        }
    }

    /// The value that is drawn before the title of a box.
    int potOf(const std::string& title) const {
        // The texts come in the order of drawing, with the value right before its title: "20.000"
        // before "Giocatore" gives 20000. The box has to be on the screen, since a title that is
        // not found is not caught here.
        const auto shown = texts();
        std::string pot = *std::prev(std::find(shown.begin(), shown.end(), title));
        std::erase(pot, '.');
        return std::stoi(pot);
    }

    double count(Counter counter) const { return game().objectives.counters()[counter]; }

    Contestant player{*this};
};

TEST_F(SoloPlay, AMatchWonThroughItsClimbPaysAndGivesTheLifeBack) {
    earnTheClimb();
    // Read before the climb opens, while the boxes are still shown. The climb adds 100,000, so a
    // pot of 20,000 becomes 120,000 and pays 120 coins.
    const int pot = potOf("Giocatore") + 100'000;
    tapOn("SCALATA");
    // The wrong answer after five right ones undoes them: 21 right answers are needed after it.
    player.answerRight(5);
    player.answerWrong();
    player.answerRight(21);
    // Taken before the closing message appears, so that the payment is measured from here.
    const int coins = data().getCoins();
    const int energy = data().getEnergy();

    waitFor("Fine scalata!");
    // The dot stands for any last digit, so 230 to 239 seconds pass.
    EXPECT_THAT(texts(),
                Contains(ContainsRegex("montepremi di " + std::to_string(pot) + "€ con 23. secondi")));
    player.acknowledge(scenes::HUB);
    EXPECT_EQ(data().getCoins(), coins + pot / 1000);
    // One life is 100 points of energy.
    EXPECT_EQ(data().getEnergy(), energy + 100);
    EXPECT_EQ(count(Counter::WonSoloMatches), 1);
    EXPECT_EQ(count(Counter::WonMatchPrizeInThousands), pot / 1000);
    // This counter goes by hundreds of coins: 120 coins count as 1.2.
    EXPECT_DOUBLE_EQ(count(Counter::WonCoins), pot / 100'000.0);
}

TEST_F(SoloPlay, AWinAndAFirstLoginWhileAnotherProgramHoldsTheSaveAreKeptThroughARestart) {
    earnTheClimb();
    const int pot = potOf("Giocatore") + 100'000;
    tapOn("SCALATA");
    const int coins = data().getCoins();
    const int energy = data().getEnergy();
    // The file in which the game keeps its player; the rival is a second connection to it.
    const auto saved = options.host.dataFolder / "documents/data.db";
    auto rival = Database::open(saved, Database::Mode::ReadWrite);
    // Until this transaction ends the game cannot write its save, so the win and the login below
    // exist only in its memory.
    ASSERT_TRUE(rival->run("BEGIN EXCLUSIVE"));
    player.answerRight(21);
    waitFor("Fine scalata!");
    EXPECT_THAT(texts(), Contains(ContainsRegex("Guadagni " + std::to_string(pot / 1000) + " monete.")));
    player.acknowledge(scenes::HUB);
    EXPECT_THAT(texts(), Contains(std::to_string(coins + pot / 1000)));

    tapOn("btn_user");
    waitFor(scenes::ACCOUNT);
    tapOn("btn_palvessa_login");
    wait(1s);
    tapOn("input:username");
    host().type("Niccolò");
    tapOn("input:password");
    host().type("segreta");
    tapOn("ACCEDI");
    waitFor("Hai ricevto 100 monete!");
    // The coins before the climb, those of the pot and the 100 of the first login.
    const int promised = coins + pot / 1000 + 100;
    EXPECT_THAT(texts(), Contains(std::to_string(promised)));
    EXPECT_EQ(data().getCoins(), promised);
    EXPECT_EQ(data().getEnergy(), energy + 100);
    // Read from the file itself: it still holds the old sum while the game already shows the new
    // one.
    EXPECT_EQ(rival->value("SELECT coins FROM QB_USER").integer(), coins);

    // Ended while the file is still held, the run leaves what it owes beside it.
    quit();
    // Closing drops the open transaction, but only after the game has ended, so the running game
    // never had a chance to write.
    rival->close();
    EXPECT_THAT(warnings, Contains(HasSubstr("data.db cannot be written just now")));
    // Cleared so that warnings of the next run would still be noticed at the end of the test.
    warnings.clear();
    start();
    EXPECT_EQ(data().getCoins(), promised);
    EXPECT_EQ(data().getEnergy(), energy + 100);
    EXPECT_TRUE(data().isPalvessaAuthorized());
    reachHub();
    EXPECT_THAT(texts(), Contains(std::to_string(promised)));
}

TEST_F(SoloPlay, AWinWhileAnotherProgramHoldsTheSaveIsStoredOnceTheProgramLetsGo) {
    earnTheClimb();
    const int pot = potOf("Giocatore") + 100'000;
    tapOn("SCALATA");
    const int coins = data().getCoins();
    const int energy = data().getEnergy();
    auto rival = Database::open(options.host.dataFolder / "documents/data.db", Database::Mode::ReadWrite);
    // Blocks other writers but still lets them read, unlike the exclusive hold of the previous
    // test.
    ASSERT_TRUE(rival->run("BEGIN IMMEDIATE"));
    player.answerRight(21);
    waitFor("Fine scalata!");
    player.acknowledge(scenes::HUB);
    rival->run("ROLLBACK");
    // Long enough for the running game to try again by itself, with no restart and no further
    // action of the player.
    wait(6s);
    // Read through the other connection, so this is what the file holds and not what the game
    // remembers.
    EXPECT_EQ(rival->value("SELECT coins FROM QB_USER").integer(), coins + pot / 1000);
    EXPECT_EQ(rival->value("SELECT energy FROM QB_USER").integer(), energy + 100);
    EXPECT_THAT(warnings, Contains(HasSubstr("has taken in the changes")));
    warnings.clear();
    restart(0s);
    EXPECT_EQ(data().getCoins(), coins + pot / 1000);
}

TEST_F(SoloPlay, AClimbThatRunsOutOfTimePaysNothing) {
    earnTheClimb();
    tapOn("SCALATA");
    const int coins = data().getCoins();
    // Six right answers lead to the seventh question, which is the one the message names.
    player.answerRight(6);
    player.runOutOfTime();
    waitFor("Sei arrivato alla 7a domanda ma non hai vinto il montepremi.\nPeccato non vinci monete!");
    player.acknowledge(scenes::HUB);
    EXPECT_EQ(data().getCoins(), coins);
    EXPECT_EQ(count(Counter::WonSoloMatches), 0);
}

TEST_F(SoloPlay, AWrongAnswerAndATimeOutLoseTheMatch) {
    tapOn("CONTINUA");
    player.answerWrong();
    player.answerRight();
    // After one wrong and one right answer, with a question still to come, the three pictures are
    // shown together.
    EXPECT_THAT(images(), IsSupersetOf({"spiedino_r", "spiedino_g", "spiedino_b"}));
    player.awaitQuestion();
    // With the one second allowed below, this places the end of a question's time between 15 and
    // 16 seconds.
    wait(15s);
    EXPECT_FALSE(find("Peccato!"));
    waitFor("Peccato!", 1s);

    player.acknowledge(scenes::HUB);
    // A new player has 500 points and the match took 100; the coins stay at the 50 of the start.
    EXPECT_EQ(data().getEnergy(), 400);
    EXPECT_EQ(data().getCoins(), 50);
    EXPECT_EQ(count(Counter::PlayedSoloMatches), 1);
    EXPECT_THAT(usage(), IsSupersetOf({"soloMatchStart", "soloMatchLost"}));
}

TEST_F(SoloPlay, APassedTieTestLevelsThePotsAndOffersNoClimb) {
    // The wheel decides when the tie test comes, so rounds are played until it does, with a new
    // match whenever one ends.
    while (!find("PARIGLIA")) {
        if (!player.playRound()) {
            player.acknowledge(scenes::HUB);
            player.startSoloMatch();
        }
    }
    EXPECT_EQ(count(Counter::GotTarvolinoPariglia), 1);
    tapOn("CONTINUA");
    player.awaitQuestion();
    // This question offers two answers only.
    EXPECT_THAT(images(), AllOf(Contains("answer_b").Times(2), Not(Contains("spiedino_b"))));

    player.answerRight();
    waitFor("CONTINUA");
    wait(1s);
    EXPECT_EQ(potOf("Giocatore"), potOf("Avversario"));
    EXPECT_FALSE(find("SCALATA"));
}

TEST_F(SoloPlay, EachHelpIsSoldOnceAndOnlyForAnOpenQuestion) {
    const auto tapCard = [this](int card) { tapOn("images/helpcard" + std::to_string(card) + ".png"); };
    tapOn("CONTINUA");
    player.awaitQuestion();
    // A new player's 50 coins do not pay for the help, so only the message comes.
    tapCard(3);
    waitFor("Monete insufficienti per questo aiuto");
    data().setCoins(1000);
    tapCard(3);
    player.answerRight();
    tapCard(1);
    // Neither the second tap on the card that was just refused nor the tap after the answer was
    // charged.
    EXPECT_EQ(data().getCoins(), 1000);

    const std::string second = player.awaitQuestion();
    tapCard(2);
    // The second tap must not be charged.
    tapCard(2);
    // Without help the time ends after 15 to 16 seconds, so a question still open after 19 shows
    // what this card does.
    wait(19s);
    tapCard(3);
    wait(600ms);
    EXPECT_NE(player.awaitQuestion(), second);
    tapCard(1);
    EXPECT_TRUE(find("answer_g"));
    player.awaitQuestion();
    // The three cards are used up, so tapping them again must change neither the coins nor the
    // counter.
    for (const int card : {1, 2, 3}) {
        tapCard(card);
    }
    // Three helps for 500 coins in all; the change of question accounts for 100 of them.
    EXPECT_EQ(data().getCoins(), 500);
    EXPECT_EQ(count(Counter::UsedHelps), 3);
    EXPECT_THAT(images(), Not(Contains("spiedino_r")));
}

TEST_F(SoloPlay, LeavingCostsTheLifeAndLeavesNothingRunning) {
    const auto leave = [this] {
        back();
        press("Ok");
        back();
        waitFor(scenes::HUB);
        // Longer than the time of a question, so a timer left behind would have run out and shown
        // a dialog.
        wait(20s);
        EXPECT_EQ(dialog().title, "");
        return drive().stats().dump();
    };
    back();
    // Declining keeps the match going, so that it can still be left in the ordinary way next.
    press("Annulla");
    const std::string atRest = leave();

    player.startSoloMatch();
    tapOn("CONTINUA");
    player.answerWrong(2);
    // Equal figures after leaving from different moments show that nothing of the match has
    // stayed.
    EXPECT_EQ(leave(), atRest);

    tapOn("btn_sologame");
    // Leaves shortly after the match was opened, before any round is played.
    wait(2400ms);
    EXPECT_EQ(leave(), atRest);
    // Three matches were left at 100 each: 500 becomes 200.
    EXPECT_EQ(data().getEnergy(), 200);
    EXPECT_EQ(count(Counter::PlayedSoloMatches), 0);
}

/// The questions cannot be drawn: no question database could be installed, or it is held by another program.
/// What the change of question says when no question can take the place of the one asked.
constexpr auto NO_REPLACEMENT = "Nessun'altra domanda disponibile: l'aiuto non ti costa nulla";

// Does not start in its constructor, unlike the fixture above, because a test may have to block
// the database files before the game opens them.
struct SoloWithoutQuestions : testing::Test, Phone {
    void playInVain() {
        player.startSoloMatch();
        tapOn("CONTINUA");
        refused();
    }

    // The error shown in place of the first question; confirming it has to lead back to the hub.
    void refused() {
        waitFor(scenes::ALERT);
        EXPECT_THAT(texts(), Contains("Errore"));
        player.acknowledge(scenes::HUB);
    }

    double count(Counter counter) const { return game().objectives.counters()[counter]; }

    std::filesystem::path installed() const { return options.host.dataFolder / "documents/questions.db"; }

    Contestant player{*this};
};

TEST_F(SoloWithoutQuestions, AMatchThatCannotDrawItsQuestionsCostsNoLifeAndNoCoin) {
    // Folders where the copy and the download would be written.
    std::filesystem::create_directories(installed().string() + ".part");
    // The inner folder keeps the outer one from being empty, so removing it as if it were a file
    // fails.
    std::filesystem::create_directories(installed().parent_path() / "new_questions.db/kept");
    start();
    // The server's questions cannot be put in place either.
    waitUntil([this] { return dialog().title == "Attenzione"; });
    press("Procedi");
    waitUntil([this] { return dialog().title == "Errore"; });
    press("OK");
    reachHub();
    // Played twice, so that a loss which shows only after the first failure is noticed too.
    for (int match = 0; match < 2; ++match) {
        playInVain();
        EXPECT_EQ(data().getEnergy(), 500);
        EXPECT_EQ(data().getCoins(), 50);
    }
    EXPECT_EQ(count(Counter::PlayedSoloMatches), 0);
}

TEST_F(SoloWithoutQuestions, TheLifeComesBackWhenTheFirstSetCannotBeDrawnAfterAll) {
    start();
    reachHub();
    auto holder = Database::open(installed(), Database::Mode::ReadWrite);
    ASSERT_TRUE(holder);
    wait(5min);
    // Read before the life is spent, as the value that both the spending and the giving back must
    // leave alone.
    const auto lastStep = data().getEnergyLastUpdateTime();
    player.startSoloMatch();
    EXPECT_EQ(data().getEnergy(), 400);
    // Taken only after the match has begun and its life is paid, so the failure comes at the draw
    // itself.
    ASSERT_TRUE(holder->run("BEGIN EXCLUSIVE"));
    tapOn("CONTINUA");
    refused();
    EXPECT_EQ(data().getEnergy(), 500);
    // As the spending did not, the giving back does not restart the countdown to the next life.
    EXPECT_EQ(data().getEnergyLastUpdateTime(), lastStep);
    // The same value is looked up in the save, since a right value in memory alone would be lost
    // with the run.
    EXPECT_EQ(Database::open(options.host.dataFolder / "documents/data.db", Database::Mode::ReadOnly)
                  ->value("SELECT energylastupdatetime FROM QB_USER")
                  .integer(),
              lastStep);
    holder->run("ROLLBACK");

    // With the file free again a match draws its questions and costs its life as usual.
    player.startSoloMatch();
    tapOn("CONTINUA");
    player.awaitQuestion();
    EXPECT_EQ(data().getEnergy(), 400);
}

TEST_F(SoloWithoutQuestions, AChangeOfQuestionThatCannotBeDrawnCostsNothingAndSaysWhy) {
    const auto tapChange = [this] { tapOn("images/helpcard3.png"); };
    start();
    reachHub();
    auto holder = Database::open(installed(), Database::Mode::ReadWrite);
    ASSERT_TRUE(holder);
    player.startSoloMatch();
    tapOn("CONTINUA");
    const std::string asked = player.awaitQuestion();
    data().setCoins(1000);

    // The questions of the set are already drawn, so the hold stops only the search for a
    // replacement.
    ASSERT_TRUE(holder->run("BEGIN EXCLUSIVE"));
    tapChange();
    waitFor(NO_REPLACEMENT);
    holder->run("ROLLBACK");
    EXPECT_EQ(data().getCoins(), 1000);
    EXPECT_EQ(count(Counter::UsedHelps), 0);
    // The first question is still shown, and the message of a help that was sold is not.
    EXPECT_THAT(texts(), AllOf(Contains(asked), Not(Contains("Un aiuto per te al costo di 100 monete!"))));
    wait(1s);
    EXPECT_EQ(player.awaitQuestion(), asked) << "the question stays, and its time runs on";

    // The question that could not be changed still takes its answer and leads on.
    player.answerRight();
    const std::string next = player.awaitQuestion();
    tapChange();
    waitFor("Un aiuto per te al costo di 100 monete!");
    // Now the change succeeds and costs its 100 coins: 1000 becomes 900, and only this use is
    // counted.
    EXPECT_EQ(data().getCoins(), 900);
    EXPECT_EQ(count(Counter::UsedHelpChangeQuestion), 1);
    // The new question takes a moment to replace the old one, which would otherwise be read again.
    wait(600ms);
    EXPECT_NE(player.awaitQuestion(), next);
}

} // namespace
} // namespace vorbela

/*
 * Plays question climbs from the challenge hub against a test server, and checks the result that
 * is sent and the coins that follow. A Challenger starts its phone and walks to the hub in its
 * constructor, so a test body begins there. The server records requests and can lose an answer or
 * give a prepared one once, which is how the failures are staged. It is declared before anna
 * because her phone is built on it, and a second player joins by being built on the same server.
 */
#include "platform/display/Shapes.h"
#include "play/support/Contestant.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Challenger : Phone {
    Challenger(const TestServer& server, std::uint64_t seed) : Phone(server, seed) {
        start();
        goToChallenges();
    }

    void goToChallenges() const {
        reachHub();
        tapOn("btn_challenge_hub");
        waitFor(scenes::CHALLENGE_HUB);
    }

    void leaveClimb() const {
        tapOn("btn_back");
        press("Ok");
        waitFor(scenes::CHALLENGE_HUB);
    }

    // Matches part of the text, so a few telling words will do. The outcome of the wait is not
    // handed back: a dialog that never came shows only in the caller's next step.
    void awaitDialog(const std::string& words) const {
        waitUntil([&] { return dialog().text.find(words) != std::string::npos; }, 251s);
    }

    Contestant player{*this};
};

struct ChallengePlay : testing::Test {
    void TearDown() override { EXPECT_THAT(anna.warnings, IsEmpty()); }

    /// The result that the server was sent.
    std::string result() {
        // The alert is awaited first, so that the request is out before it is counted. The size
        // check also catches a result that was sent twice.
        anna.waitFor(scenes::ALERT);
        const auto sent = server.requests("endScalata");
        EXPECT_EQ(sent.size(), 1U);
        return sent.at(0);
    }

    TestServer server;
    Challenger anna{server, 1};
};

TEST_F(ChallengePlay, TwoPlayersMeetAndTheWinnerIsPaidOnceAcrossARestart) {
    // The server first has her play second, against a player of its own.
    anna.player.startChallenge();
    // Giving up the climb in which she plays second lets the next start make her the first player.
    // Her result then has no opponent to be compared with, hence "Sfida lanciata" and no prize
    // yet.
    anna.leaveClimb();
    anna.player.startChallenge();
    anna.player.answerRight(21);
    anna.waitFor("Sfida lanciata");
    anna.player.acknowledge(scenes::CHALLENGE_HUB);
    EXPECT_EQ(anna.data().getCoins(), 50);

    Challenger bruno(server, 2);
    bruno.tapOn("btn_challenge");
    bruno.wait(5s);
    EXPECT_EQ(bruno.dialog().text, "Stai per giocare contro " + anna.user().name);
    bruno.press("OK");
    // Three right answers and then no more time stop him at the fourth question, which the text
    // below has to name.
    bruno.player.answerRight(3);
    bruno.player.runOutOfTime();
    bruno.waitFor("Sconfitta!");
    EXPECT_THAT(bruno.texts(),
                Contains(HasSubstr("Sei arrivato alla 4a domanda perdendo contro " + anna.user().name)));
    bruno.player.acknowledge(scenes::CHALLENGE_HUB);
    EXPECT_EQ(bruno.data().getCoins(), 50);

    // The first launch brings her the prize of 200 on top of her 50. The second must leave 250,
    // where a prize paid again would make 450.
    for (int launch = 0; launch < 2; ++launch) {
        anna.restart();
        anna.goToChallenges();
        EXPECT_EQ(anna.data().getCoins(), 250);
    }
}

TEST_F(ChallengePlay, TheTimeBarRunsOverTheQuestionsTrackAlone) {
    anna.player.startChallenge();
    Node& body = *anna.nodeOf("question_body");
    const auto& parts = body.parent()->children();
    const auto bar = std::ranges::find_if(
        parts, [](const auto& part) { return dynamic_cast<const Rectangle*>(part.get()) != nullptr; });
    // Stops the test here if no child is a Rectangle, since the next line dereferences the
    // iterator.
    ASSERT_NE(bar, parts.end());
    const Rect reach = (*bar)->screenBounds();

    // Drawn alone, the panel shows one colour along each row that the bar covers: its track, and no edge.
    for (const auto& part : parts) {
        part->visible = part.get() == &body;
    }
    int unlike = 0;
    // Each pixel is held against the middle one of its own row, so the colour may change from row
    // to row but not along one. A track edge inside the bar's reach would add to the count;
    // differences up to 0.1 are let through.
    for (const auto& row : anna.shoot().within(reach)) {
        unlike += static_cast<int>(std::ranges::count_if(
            row, [&row](Color pixel) { return Screenshot::difference(pixel, row[row.size() / 2]) > 0.1F; }));
    }
    EXPECT_EQ(unlike, 0);
}

TEST_F(ChallengePlay, AWinThatTheClimbHasPaidIsNotPaidAgainByTheList) {
    anna.player.startChallenge();
    anna.player.answerRight(21);
    anna.waitFor("Vittoria!");
    EXPECT_EQ(anna.data().getCoins(), 250);
    // Back at the hub the balance must stay at 250; a second payment of 200 would make it 450.
    anna.player.acknowledge(scenes::CHALLENGE_HUB);
    EXPECT_EQ(anna.data().getCoins(), 250);
}

TEST_F(ChallengePlay, AFailedStartLeadsBackToTheChallenges) {
    // The first start gets no answer at all and the second one that is not JSON. The messages in
    // the loop follow in that order, and each pass needs the button back on the screen for the
    // next try.
    server.loseAnswerOnce("createSfida");
    server.answerOnce("createSfida", "<html>");
    for (const char* message : {"errore di rete nella creazione della sfida", "indisponibile"}) {
        anna.tapOn("btn_challenge");
        anna.awaitDialog(message);
        EXPECT_EQ(anna.dialog().title, "Errore");
        anna.press("OK");
        anna.wait(2s);
        anna.waitFor("btn_challenge");
    }
    EXPECT_THAT(anna.usage(), testing::Not(Contains("startScalataManager")));
}

TEST_F(ChallengePlay, AResultIsSentAgainUnchangedUntilItIsAnswered) {
    anna.player.startChallenge();
    server.loseAnswerOnce("endScalata");
    server.answerOnce("endScalata", "<html>");
    anna.player.answerRight(21);
    // The lost answer and the unreadable one end in the same dialog. The coins stay at 50 until an
    // answer has been understood.
    for (int failure = 0; failure < 2; ++failure) {
        anna.awaitDialog("nell'invio del risultato");
        EXPECT_EQ(anna.data().getCoins(), 50);
        anna.press("Riprova");
    }
    anna.waitFor("Vittoria!");
    anna.player.acknowledge(scenes::CHALLENGE_HUB);

    const auto sent = server.requests("endScalata");
    // Two failures and the success make three requests, and the later two must equal the first to
    // the letter. The time spent in the dialogs therefore may not change the score.
    EXPECT_THAT(sent, ElementsAre(HasSubstr("&score=100000&maxquestion=21&"), sent.at(0), sent.at(0)));
    EXPECT_EQ(anna.data().getCoins(), 250);
}

TEST_F(ChallengePlay, AFrozenPotSurvivesOneSlipForThePriceOfARefreeze) {
    anna.data().setCoins(300);
    anna.player.startChallenge();
    anna.waitFor("CONGELA", 201s);
    anna.waitFor("37000", 14s);
    anna.tapOn("CONGELA");
    // Nothing is answered after the freeze, so the offer to freeze again comes up. The 30 s that
    // it stays open must not cost anything: the result still carries 37000 and 37 seconds.
    anna.awaitDialog("ricongelare");
    anna.wait(30s);
    anna.press("OK");
    // The way here has cost 250 of the 300 coins.
    EXPECT_EQ(anna.data().getCoins(), 50);
    anna.player.answerRight(21);
    EXPECT_THAT(result(), HasSubstr("&score=37000&maxquestion=21&secondsleft=37&scalatacompleted=true&"));
}

TEST_F(ChallengePlay, AStepWaitsForTheExtraTimeThatIsOnOffer) {
    anna.data().setCoins(200);
    anna.player.startChallenge();
    anna.waitFor("14000", 237s);
    anna.player.answerWrong();
    anna.player.answerRight(20);
    anna.waitFor("1000");
    // The pot stands at 1000 for each second left, as 15000 with 15 seconds below shows. At 700 ms
    // past the 1000 mark the last right answer falls just before the time runs out, so the offer
    // of more time comes up while that step is still pending.
    anna.wait(700ms);
    anna.player.answerRight();

    // No result may leave while the offer is open. Once it is accepted, the 15 seconds in the
    // result show that the added time was counted before the climb closed.
    anna.wait(5s);
    EXPECT_THAT(server.requests("endScalata"), IsEmpty());
    anna.press("OK");
    EXPECT_THAT(result(), HasSubstr("&score=15000&maxquestion=21&secondsleft=15&scalatacompleted=true&"));
}

TEST_F(ChallengePlay, AnOfferThatCannotBePaidEndsTheClimb) {
    anna.player.startChallenge();
    anna.awaitDialog("secondi aggiuntivi");
    anna.press("OK");
    anna.waitFor("Non hai abbastanza monete per ottenere tempo aggiuntivo!");
    // Nothing was answered, so each figure is zero and the climb counts as not completed. The 50
    // coins do not cover the offer and must stay whole.
    EXPECT_THAT(result(), HasSubstr("&score=0&maxquestion=0&secondsleft=0&scalatacompleted=false&"));
    EXPECT_EQ(anna.data().getCoins(), 50);
}

} // namespace
} // namespace vorbela

/*
 * Plays challenges through a ChallengesManager with a fake network and fake dialogs, from the
 * request that opens a turn to the coins paid for a win. A test calls start(), end() or list(),
 * and the answer it then gives the waiting request shows in turn, verdict, the coins or the
 * counters. News of a win can come by two ways, the reply to a finished turn and the list of
 * challenges, and several tests check that one win is not paid by both.
 */
#include "managers/quiz/ChallengesManager.h"

#include "managers/Events.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/quiz/QuestionsManager.h"
#include "managers/services/ServicesFixture.h"
#include "platform/data/Encoding.h"
#include "support/Replies.h"

namespace vorbela {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Bruno has played first, and Anna, the player, second.
Json challenge(int id, const char* stato) {
    return Json::Object{{"id", id},
                        {"stato", stato},
                        {"questionIds", Json::Array{}},
                        {"firstPlayer", replies::player(8, "Bruno")},
                        {"secondPlayer", replies::player(7, "Anna Maria")},
                        {"firstPlayerScore", 0},
                        {"firstPlayerSecondsLeft", 0},
                        {"firstPlayerMaxQuestion", 12},
                        {"secondPlayerScore", 60'000},
                        {"secondPlayerSecondsLeft", 60},
                        {"secondPlayerMaxQuestion", 21},
                        {"sfidaFacebook", true}};
}

// The record inside says SECOND_PLAYER_WON whatever the result is, so a test can tell which of the
// two is obeyed. The default id is the one that end() sends.
std::string outcome(const char* result, int id = 5) {
    return Json(Json::Object{{"result", result}, {"sfida", challenge(id, "SECOND_PLAYER_WON")}}).dump();
}

struct ChallengesManagerTest : ServicesFixture {
    ChallengesManagerTest() {
        session.user = readUser(replies::player());
        data.setCoins(0);
        questions.init(0, "");
        // Paying on each ChallengesEvent means that a test need only deliver a list to see its
        // wins paid.
        scope.listen<ChallengesEvent>([this](const ChallengesEvent&) { challenges.payWonChallenges(); });
    }

    void start(const ScalataGameParams& params = {}) {
        challenges.startChallenge(params, visit,
                                  [this](const Result<ChallengeTurn>& result) { turn = result; });
    }

    void end() {
        challenges.endChallenge({.id = 5, .questionIds = {7, 3}}, {60'000, 21, 60}, true, visit,
                                [this](const ChallengeVerdict& given) { verdict = given; });
    }

    void list(Json::Array records) {
        challenges.getUpdatedChallenges();
        EXPECT_EQ(network.answer(Json(std::move(records)).dump()).body, "userid=7");
    }

    GameServer server{runtime, device, settings};
    QuestionsManager questions{runtime, device, sceneManager, usage};
    ObjectivesManager objectives{runtime, device, session, server, data};
    // Takes the members above it, which must therefore be declared, and so built, first.
    ChallengesManager challenges{{runtime, dialogs, session, server, data, questions, objectives}};
    Scope visit{runtime};
    Result<ChallengeTurn> turn = Failure{};
    std::optional<ChallengeVerdict> verdict;
};

TEST_F(ChallengesManagerTest, EachRoadHasItsRequestAndTheFirstPlayerDrawsTheQuestions) {
    // The third road has both an id and a friend, and the id decides: 5 is sent as sfidaid and 42
    // is left out.
    const std::tuple<ScalataGameParams, const char*, std::string> roads[] = {
        {{}, "/createSfida", ""},
        {{.fbFriendID = "42"}, "/createSfida", "&oppofbid=42"},
        {{5, "42"}, "/acceptFBSfida", "&sfidaid=5"}};
    for (const auto& [params, path, field] : roads) {
        start(params);
        const HttpRequest request = network.answer(challenge(5, "FIRST_PLAYER_PLAYING").dump());
        EXPECT_THAT(request.url, EndsWith(path));
        // The checksum covers the user's id and the key, "7" and "key", but neither the version
        // nor the field that sets the roads apart.
        EXPECT_EQ(request.body, "userid=7&dbversion=2" + field + "&checksum=" + sha1Hex("7key"));
        ASSERT_TRUE(turn);
        EXPECT_FALSE(turn->firstPlayerName);
        // The record named no questions, so these were drawn on the device. Index 20 is the last
        // of 21, and at() throws if there are fewer.
        EXPECT_EQ(turn->questionIds.at(20), turn->questions.at(20).id);
    }
}

TEST_F(ChallengesManagerTest, TheSecondPlayerGetsTheSameQuestionsOrAnError) {
    std::vector<QuestionId> ids;
    std::ranges::transform(questions.fetchScalataQuestions(), std::back_inserter(ids), &Question::id);
    const auto join = [&] {
        Json record = challenge(5, "SECOND_PLAYER_PLAYING");
        record.set("questionIds", Json::listOf(ids));
        start();
        network.answer(record.dump());
    };
    join();
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->firstPlayerName, "Bruno");
    EXPECT_EQ(turn->questionIds, ids);
    EXPECT_THAT(turn->questions, SizeIs(21));

    // The bank has no question 999, which leaves 20 of the 21. The turn must fail rather than
    // begin with a gap.
    ids.back() = 999;
    join();
    EXPECT_THAT(turn.failure().message, HasSubstr("domande"));
    start();
    network.fail();
    EXPECT_THAT(turn.failure().message, HasSubstr("nella creazione della sfida"));
    start();
    network.answer(replies::refusal("No.").dump());
    EXPECT_EQ(turn.failure().message, "No.");
    start();
    network.answer("[]");
    EXPECT_EQ(turn.failure().message, UNAVAILABLE_MESSAGE);
}

TEST_F(ChallengesManagerTest, AResultIsSentAgainUnchangedUntilTheServerJudgesOrRefusesIt) {
    // The signed text runs together userid 7, sfidaid 5, score 60000, secondsleft 60, questionids
    // 7,3 and the key. The last question and both flags are sent but not signed.
    const std::string body = "userid=7&sfidaid=5&questionids=7,3&score=60000&maxquestion=21&secondsleft=60"
                             "&scalatacompleted=true&diamondused=false&checksum=" +
                             sha1Hex("7560000607,3key");
    end();
    EXPECT_EQ(network.fail().body, body);
    dialogs.press("Riprova");
    // A reply that cannot be read is treated like a lost one, and the same body goes out again.
    // The refusal further down ends this, with no verdict for the caller.
    EXPECT_EQ(network.answer("<html>").body, body);
    dialogs.press("Riprova");
    EXPECT_EQ(network.answer(replies::refusal("No.").dump()).body, body);
    EXPECT_EQ(dialogs.top().value().text, "No.");
    dialogs.press("OK");
    EXPECT_FALSE(verdict);

    end();
    // The result decides, not the state beside it: the record says that the player won, yet an
    // unknown result pays nothing. It still counts as a challenge played.
    network.answer(outcome("SOMETHING_NEW"));
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->result, ChallengeOutcome::Result::Unknown);
    EXPECT_EQ(verdict->own.montepremi, 60'000);
    EXPECT_EQ(verdict->opponent.maxQuestion, 12);
    EXPECT_EQ(verdict->opponentName, "Bruno");
    EXPECT_EQ(session.user->name, "Anna Maria");
    EXPECT_EQ(objectives.counters()[Counter::PlayedChallenges], 1);
    EXPECT_EQ(data.getCoins(), 0);
}

TEST_F(ChallengesManagerTest, AWinIsPaidOnceWhicheverReplyTellsOfIt) {
    // The server names the turn's challenge by an id of its own.
    end();
    // The turn went out as 5 and is answered as 9, and from here on both ids must count as paid.
    network.answer(outcome("WON", 9));
    EXPECT_EQ(data.getCoins(), 200);
    for (int round = 0; round < 2; ++round) {
        // Of these, 6 is the one win still unpaid, which takes the coins from 200 to 400. The
        // second round finds nothing new.
        list({challenge(5, "SECOND_PLAYER_WON"), challenge(9, "SECOND_PLAYER_WON"),
              challenge(6, "SECOND_PLAYER_WON"), challenge(7, "FIRST_PLAYER_WON"), challenge(8, "TIE")});
        end();
        network.answer(outcome("WON"));
    }
    EXPECT_EQ(data.getCoins(), 400);
    EXPECT_EQ(objectives.counters()[Counter::WonChallenges], 2);
    EXPECT_EQ(objectives.counters()[Counter::WonCoins], 4);
}

TEST_F(ChallengesManagerTest, AWinThatTheListPaidByTheServersIdIsNotPaidAgainByItsTurn) {
    list({challenge(9, "SECOND_PLAYER_WON")});
    EXPECT_EQ(data.getCoins(), 200);
    end();
    network.answer(outcome("WON", 9));
    ASSERT_TRUE(verdict);
    EXPECT_EQ(data.getCoins(), 200);
    EXPECT_EQ(objectives.counters()[Counter::WonChallenges], 1);
}

TEST_F(ChallengesManagerTest, AListIsCheckedForWinsToPayOnce) {
    list({challenge(5, "SECOND_PLAYER_WON")});
    // Were the list checked again, it would find the win unpaid.
    ASSERT_TRUE(Database::open(documents.path() / "data.db", Database::Mode::ReadWrite)
                    ->run("DELETE FROM VRO_PAIDCHALLENGES"));
    list({challenge(5, "SECOND_PLAYER_WON")});
    EXPECT_EQ(data.getCoins(), 200);
    // The row for 5 is gone from the table, yet the sum rises by 200 for 6 alone: a win already
    // checked in this run is passed over in a longer list too.
    list({challenge(5, "SECOND_PLAYER_WON"), challenge(6, "SECOND_PLAYER_WON")});
    EXPECT_EQ(data.getCoins(), 400);
}

TEST_F(ChallengesManagerTest, AListOfWinsIsPaidInOneWrite) {
    // Another connection sees a new version of the file at every write that it has not made itself.
    auto observer = Database::open(documents.path() / "data.db", Database::Mode::ReadOnly);
    ASSERT_TRUE(observer);
    const auto writes = [&observer] { return observer->value("PRAGMA data_version").integer().value_or(0); };
    Json::Array won;
    for (int id = 1; id <= 100; ++id) {
        won.push_back(challenge(id, "SECOND_PLAYER_WON"));
    }
    // Read just before the list, so that earlier writes are not counted. A commit for each win
    // would raise the number by 100 or more.
    const std::int64_t before = writes();
    list(won);
    EXPECT_EQ(writes(), before + 1);
    EXPECT_EQ(data.getCoins(), 100 * 200);
    EXPECT_EQ(objectives.counters()[Counter::WonChallenges], 100);
    EXPECT_EQ(objectives.counters()[Counter::WonCoins], 200);
}

TEST_F(ChallengesManagerTest, ALateReplyTouchesNothing) {
    start();
    end();
    // Both requests are still under way when their scope is cleared, so neither callback may run,
    // and the win in the second reply is not paid.
    visit.clear();
    network.answer(challenge(5, "FIRST_PLAYER_PLAYING").dump());
    network.answer(outcome("WON"));
    EXPECT_FALSE(turn);
    EXPECT_FALSE(verdict);
    EXPECT_EQ(data.getCoins(), 0);
}

TEST_F(ChallengesManagerTest, TheListOutlivesAFailedRequestAndNeedsAPlayer) {
    list({challenge(5, "WAITING_FB_OPPONENT")});
    challenges.getUpdatedChallenges();
    network.fail();
    dialogs.press("Riprova");
    network.answer(replies::refusal("No.").dump());
    EXPECT_EQ(dialogs.top().value().text, "Non è stato possibile recuperare le sfide.\nNo.");

    const ChallengeRecord& waiting = challenges.challengesList().at(0);
    // Anna is the second player of the waiting challenge, so she is the one invited. Bruno, with
    // id 8, is the first and is not.
    EXPECT_TRUE(challenges.isInvited(waiting));
    session.user->id = "8";
    EXPECT_FALSE(challenges.isInvited(waiting));

    session.user.reset();
    challenges.getUpdatedChallenges();
    challenges.payWonChallenges();
    EXPECT_THAT(network.pending, IsEmpty());
}

} // namespace
} // namespace vorbela

/*
 * Plays challenges between three players through the server's endpoints, and checks who may play
 * when, who wins, how the players' figures change and when a challenge lapses. One player creates
 * a challenge and ends a climb; another then joins it with the same `create` call, or accepts an
 * invitation, and ends a second climb, whose reply gives the result. Every test begins on a new
 * database, and time moves only when a test waits, so limits are checked to the second.
 */
#include "server/Refusals.h"
#include "server/ServerFixture.h"

namespace vorbela::server {
namespace {

// The players are registered while the fields are initialised, after the base has opened the
// server, so all three exist before a test body runs. Only bruno gives an fbid, the 22 that
// `inviteBruno` names.
class Challenges : public ServerFixture {
protected:
    // Asks for the record anew on each call. The order matters, as tests compare whole lists:
    // played, won, lost, tied, climbs completed, average pot.
    std::vector<double> figuresOf(const std::string& device) {
        const Json record = player(device);
        std::vector<double> figures;
        for (const auto* name : {"sfideGiocate", "sfideVinte", "sfidePerse", "sfidePareggiate",
                                 "scalateCompletate", "montepremiMedio"}) {
            figures.push_back(record[name].number().value());
        }
        return figures;
    }

    Json inviteBruno() { return create(anna, PRIVATE_VERSION, "&oppofbid=22"); }

    int anna = idOf("a");
    int bruno = idOf("b", "&fbid=22&fbname=Bruno");
    int carla = idOf("c");
};

TEST_F(Challenges, GoToThePotThenTheClockOrElseToTheHighestQuestion) {
    // The larger pot wins whatever the clock says, and equal pots go to more seconds left, so 111
    // beats 110. When both pots are 0 the clock is passed over: question 12 with 0 seconds beats
    // question 11 with 45, and two climbs to question 12 tie.
    const struct {
        Climb first;
        Climb second;
        const char* result;
        const char* state;
    } cases[] = {
        {{40'000, 40, 21, true}, {0, 90, 20, false}, "LOST", "FIRST_PLAYER_WON"},
        {{100'000, 110, 21, true}, {100'000, 111, 21, true}, "WON", "SECOND_PLAYER_WON"},
        {{0, 0, 12, false}, {0, 45, 11, false}, "LOST", "FIRST_PLAYER_WON"},
        {{0, 0, 12, false}, {0, 45, 12, false}, "TIED", "TIE"},
        {{10'000, 10, 21, true}, {10'000, 10, 21, true}, "TIED", "TIE"},
    };
    for (const auto& [first, second, result, state] : cases) {
        const Json opened = create(anna);
        EXPECT_EQ(opened["stato"].text(), "FIRST_PLAYER_PLAYING");
        EXPECT_EQ(end(anna, opened, first)["result"].text(), "WAIT");
        EXPECT_EQ(stateFor(anna), "WAITING_OPPONENT");

        const Json joined = create(bruno);
        EXPECT_EQ(joined["stato"].text(), "SECOND_PLAYER_PLAYING");
        // Anna's climb was sent with `QUESTIONS`, and the second player must be given that same
        // list.
        EXPECT_EQ(joined["questionIds"].dump(), std::string("[") + QUESTIONS + "]");

        const Json reply = end(bruno, joined, second);
        EXPECT_EQ(reply["result"].text(), result);
        EXPECT_EQ(reply["sfida"]["firstPlayerScore"].integer(), first.score);
        EXPECT_EQ(reply["sfida"]["secondPlayerSecondsLeft"].integer(), second.secondsLeft);
        EXPECT_EQ(reply["sfida"]["secondPlayerMaxQuestion"].integer(), second.maxQuestion);
        EXPECT_EQ(stateFor(anna), state);
    }
    // The figures add up over the five rounds. Anna's average is (40,000 + 100,000 + 0 + 0 +
    // 10,000) / 5 = 30,000, so empty pots count in it too.
    EXPECT_EQ(figuresOf("a"), (std::vector<double>{5, 2, 1, 2, 3, 30'000}));
    EXPECT_EQ(figuresOf("b"), (std::vector<double>{5, 1, 2, 2, 2, 22'000}));
}

TEST_F(Challenges, PairOnlyTwoPlayersWithTheSameQuestions) {
    const Json opened = create(anna);
    // Anna is still climbing, so carla has nothing to join and opens a challenge of her own.
    EXPECT_EQ(create(carla)["stato"].text(), "FIRST_PLAYER_PLAYING");
    end(anna, opened, PERFECT);
    // Her finished climb now waits for an opponent, but a player is not paired with herself.
    EXPECT_EQ(create(anna)["stato"].text(), "FIRST_PLAYER_PLAYING");
    EXPECT_EQ(create(bruno, PRIVATE_VERSION + 1)["stato"].text(), "FIRST_PLAYER_PLAYING");
    EXPECT_EQ(create(bruno)["id"].integer(), opened["id"].integer());
    EXPECT_EQ(create(carla)["stato"].text(), "FIRST_PLAYER_PLAYING");
}

TEST_F(Challenges, TakeOneClimbFromEachPlayerInTurn) {
    const Json opened = create(anna);
    EXPECT_EQ(refusalIn(end(carla, opened, PERFECT)), refusals::UNKNOWN_CHALLENGE);
    const Json launched = end(anna, opened, HOPELESS);
    // The same climb sent again gets the same reply, while a different one is refused further
    // down.
    EXPECT_EQ(end(anna, opened, HOPELESS).dump(), launched.dump());

    const Json joined = create(bruno);
    EXPECT_EQ(refusalIn(end(anna, joined, PERFECT)), refusals::NOT_YOUR_TURN);
    // The 9 runs into the first id and makes 91,2,3 and so on, so one question differs.
    EXPECT_EQ(refusalIn(end(bruno, joined, PERFECT, std::string("9") + QUESTIONS)),
              refusals::OTHER_QUESTIONS);
    const Json won = end(bruno, joined, PERFECT);
    EXPECT_EQ(end(bruno, joined, PERFECT).dump(), won.dump());
    EXPECT_EQ(refusalIn(end(bruno, joined, HOPELESS)), refusals::NOT_YOUR_TURN);
    // One game each, although both climbs were sent twice.
    EXPECT_EQ(figuresOf("a"), (std::vector<double>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(figuresOf("b"), (std::vector<double>{1, 1, 0, 0, 1, 100'000}));
}

TEST_F(Challenges, BetweenFriendsWaitForThatFriendAlone) {
    EXPECT_EQ(refusalIn(create(anna, PRIVATE_VERSION, "&oppofbid=33")), refusals::UNKNOWN_FRIEND);
    const std::string before = list(bruno).dump();
    const Json opened = inviteBruno();
    // The invitation stays out of bruno's list until anna has ended her climb.
    EXPECT_EQ(list(bruno).dump(), before);
    EXPECT_EQ(refusalIn(accept(bruno, opened)), refusals::NOT_YOUR_TURN);
    EXPECT_EQ(refusalIn(end(bruno, opened, PERFECT)), refusals::NOT_YOUR_TURN);

    end(anna, opened, PERFECT);
    // Longer than the hour that ends a challenge between strangers; an invitation outlasts it.
    wait(2h);
    EXPECT_EQ(stateFor(anna), "WAITING_FB_OPPONENT");
    EXPECT_EQ(create(carla)["stato"].text(), "FIRST_PLAYER_PLAYING");
    EXPECT_EQ(refusalIn(accept(carla, opened)), refusals::UNKNOWN_CHALLENGE);
    EXPECT_EQ(refusalIn(accept(anna, opened)), refusals::UNKNOWN_CHALLENGE);
    EXPECT_EQ(refusalIn(accept(bruno, opened, PRIVATE_VERSION + 1)), refusals::OTHER_QUESTIONS);

    const Json joined = accept(bruno, opened);
    EXPECT_EQ(refusalIn(accept(bruno, opened)), refusals::NOT_YOUR_TURN);
    EXPECT_EQ(end(bruno, joined, HOPELESS)["result"].text(), "LOST");
}

TEST_F(Challenges, ExpireWhenNobodyPlaysThem) {
    const Json invitation = end(anna, inviteBruno(), PERFECT)["sfida"];
    // An invitation lasts 48 hours: one second before that it still has 1 left, and at the full
    // span it is refused.
    wait(48h - 1s);
    EXPECT_EQ(list(anna).items().at(0)["expireInSeconds"].integer(), 1);
    wait(1s);
    EXPECT_EQ(refusalIn(accept(bruno, invitation)), refusals::EXPIRED);

    end(anna, create(anna), PERFECT);
    const Json joined = create(bruno);
    const Json opened = create(carla);
    // The hour ends both kinds of climb under way, the one that joined and the one that opened.
    wait(1h);
    EXPECT_EQ(refusalIn(end(bruno, joined, PERFECT)), refusals::EXPIRED);
    EXPECT_EQ(refusalIn(end(carla, opened, PERFECT)), refusals::EXPIRED);
    EXPECT_EQ(stateFor(anna), "EXPIRED");
    EXPECT_EQ(list(anna).items().at(0)["expireInSeconds"].integer(), 0);
}

} // namespace
} // namespace vorbela::server

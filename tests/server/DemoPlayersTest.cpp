/*
 * Plays challenges on a server that supplies demo opponents and checks when those opponents act.
 * Anna's moves go through the fixture's request helpers, and wait() moves the time on between
 * them, so the results depend on the order of requests and waits. The last test replays whole
 * seasons from a seed and compares what is stored.
 */
#include "server/Refusals.h"
#include "server/ServerFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace vorbela::server {
namespace {

using testing::EndsWith;

using DemoPlay = ServerFixture;

TEST_F(DemoPlay, LetsOnePersonPlaySecondAndFirstInTurn) {
    const int anna = idOf("a");
    const Json joined = create(anna, SHIPPED_VERSION);
    EXPECT_EQ(joined["stato"].text(), "SECOND_PLAYER_PLAYING");
    EXPECT_THAT(joined["firstPlayer"]["name"].text().value(), EndsWith(" (demo)"));
    std::set<int> ids;
    for (const Json& id : joined["questionIds"].items()) {
        EXPECT_EQ(id.smallInteger().value() % 100, 0);
        ids.insert(id.smallInteger().value());
    }
    EXPECT_EQ(ids.size(), 21U);
    EXPECT_EQ(end(anna, joined, PERFECT)["result"].text(), "WON");

    // The first challenge came from a demo player. This one is Anna's own, so it has to WAIT for
    // somebody to play second; after 72 hours somebody has, and has beaten her.
    EXPECT_EQ(end(anna, create(anna, SHIPPED_VERSION), HOPELESS)["result"].text(), "WAIT");
    wait(72h);
    EXPECT_EQ(stateFor(anna), "SECOND_PLAYER_WON");
    EXPECT_EQ(create(anna, SHIPPED_VERSION)["stato"].text(), "SECOND_PLAYER_PLAYING");
}

TEST_F(DemoPlay, LeavesAChallengeToARealPlayerForAMinute) {
    const int anna = idOf("a");
    create(anna, SHIPPED_VERSION);
    end(anna, create(anna, SHIPPED_VERSION), PERFECT);
    // One second short of the minute, Anna's open challenge still goes to the second device.
    wait(59s);
    EXPECT_EQ(create(idOf("b"), SHIPPED_VERSION)["firstPlayer"]["id"].integer(), anna);
}

TEST_F(DemoPlay, AnswersAFriendAndInvitesThemOnceADay) {
    const int anna = idOf("a");
    EXPECT_EQ(list(anna).dump(), "[]");
    player("a", "&fbid=11&fbname=Anna");
    player("a");
    ASSERT_EQ(list(anna).items().size(), 1U);
    const Json invitation = list(anna).items().front();
    EXPECT_EQ(invitation["sfidaFacebook"].boolean(), true);
    EXPECT_EQ(end(anna, accept(anna, invitation, SHIPPED_VERSION), HOPELESS)["result"].text(), "LOST");

    end(anna, create(anna, SHIPPED_VERSION, "&oppofbid=900000000000003"), PERFECT);
    // A challenge aimed at a demo friend is answered within 20 seconds, without the minute that an
    // open one is left alone.
    wait(20s);
    player("a");
    EXPECT_EQ(stateFor(anna), "FIRST_PLAYER_WON");
    EXPECT_EQ(list(anna).items().front()["secondPlayer"]["name"].text(), "Sofia (demo)");

    wait(24h);
    player("a");
    EXPECT_EQ(stateFor(anna), "WAITING_FB_OPPONENT");
}

TEST_F(DemoPlay, CannotBeTakenOverByARequest) {
    idOf("a");
    EXPECT_EQ(refusalIn(create(1)), refusals::UNKNOWN_PLAYER);
}

TEST_F(DemoPlay, FollowsTheSeedHoweverOftenAnyoneLooksAndIsBeatable) {
    const auto season = [this](std::uint64_t seed, bool looking) {
        reset(seed);
        const int anna = idOf("a");
        for (int round = 0; round < 40; ++round) {
            end(anna, create(anna), {.maxQuestion = 15});
            wait(90s);
            // Looking adds a request halfway through the round but no time: both kinds of round
            // last 180 seconds.
            if (looking) {
                list(anna);
            }
            wait(90s);
        }
        list(anna);
        return stored();
    };
    EXPECT_EQ(season(1, true), season(1, false));
    EXPECT_NE(season(2, false), season(1, false));
    // Both counts come from whichever season ran last. C++ leaves the order of the two arguments
    // above open, so they must hold for seed 1 and for seed 2.
    EXPECT_GE(player("a")["sfideVinte"].integer(), 10);
    EXPECT_GE(player("a")["sfidePerse"].integer(), 10);
}

} // namespace
} // namespace vorbela::server

#include "managers/server/Records.h"

#include "support/Replies.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorbela {
namespace {

Json with(Json object, const std::string& name, Json value) {
    object.set(name, std::move(value));
    return object;
}

Json challenge() {
    return Json::Object{{"id", 9},
                        {"stato", "SECOND_PLAYER_WON"},
                        {"questionIds", Json::Array{4, 2}},
                        {"firstPlayer", Json::Object{{"id", "3"}, {"name", "Bruno"}}},
                        {"secondPlayer", replies::player(7)},
                        {"secondPlayerScore", 81'000}};
}

TEST(Records, RefuseAMissingOrMistypedField) {
    const Json player = replies::player();
    const Json config = replies::config();
    ASSERT_TRUE(readUser(player) && readConfig(config));
    for (const Json& wrong : {Json(), Json(Json::Array{"x"})}) {
        for (const auto& [name, value] : player.members()) {
            EXPECT_FALSE(readUser(with(player, name, wrong))) << name;
        }
        for (const auto& [name, value] : config.members()) {
            // Without an address there is only nothing to download.
            const bool tolerated = name == "remoteDbURL" && wrong.isNull();
            EXPECT_EQ(readConfig(with(config, name, wrong)).has_value(), tolerated) << name;
        }
    }
    EXPECT_FALSE(readChallenges(Json::Array{challenge(), with(challenge(), "stato", "PAUSED")}));
    EXPECT_FALSE(readChallenges(challenge()));
}

TEST(Records, KeepTheShowsTimesWithinATimersReach) {
    const auto startOf = [](const Json& seconds) {
        return readConfig(with(replies::config(), "nextShowStartTime", seconds)).value().nextShowStartTime;
    };
    EXPECT_EQ(startOf(600), 600s);
    EXPECT_EQ(startOf(-1), std::nullopt);
    EXPECT_EQ(startOf(-1e300), 0s);
    EXPECT_GT(startOf(1e300), std::chrono::years(1));
    EXPECT_LT(startOf(1e300), std::chrono::years(100));
}

TEST(Records, CountNoDiamondsBelowNoneNorPastTheMost) {
    const auto tableOf = [](Json counts) {
        return readConfig(with(replies::config(), "diamondsForObjective", std::move(counts)))
            .value()
            .diamondsForObjective;
    };
    constexpr int MOST = std::numeric_limits<int>::max();
    EXPECT_EQ(tableOf(Json::Array{-1'000'000, 0, 2}), (std::array{0, 0, 2}));
    EXPECT_EQ(tableOf(Json::Array{1, 1e300, -1e300}), (std::array{1, MOST, 0}));
    EXPECT_FALSE(readConfig(with(replies::config(), "diamondsForObjective", Json::Array{0, 1.5, 2})));
}

TEST(Records, FindThePlayersOwnEntryInAnOutcome) {
    const Json reply = Json::Object{{"result", "WON"}, {"sfida", challenge()}};
    const ChallengeOutcome outcome = readOutcome(reply, "7").value();

    EXPECT_EQ(outcome.result, ChallengeOutcome::Result::Won);
    EXPECT_EQ(outcome.player, readUser(replies::player(7)));
    EXPECT_EQ(outcome.sfida.secondPlayerScore, 81'000);
    EXPECT_TRUE(outcome.sfida.isWonBy(outcome.player));
    EXPECT_FALSE(outcome.sfida.isWonBy(outcome.sfida.firstPlayer));
    EXPECT_FALSE(readOutcome(reply, "3")) << "half a record must not replace a whole one";
    EXPECT_FALSE(readOutcome(reply, "8"));
}

} // namespace
} // namespace vorbela

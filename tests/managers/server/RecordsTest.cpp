/*
 * Checks how the server's JSON becomes the game's records: a wrong type refuses the record, while
 * a whole number out of range becomes the nearest one that fits. The tests start from a sound
 * reply, change one field through with() and read the result, so a failure points to that field.
 * The ids of questions are the exception among the numbers, because a changed id could name
 * another question.
 */
#include "managers/server/Records.h"

#include "support/Replies.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vorbela {
namespace {

// The object is taken by value, so the caller's reply stays sound for the next case. Only a field
// at the top level can be set this way.
Json with(Json object, const std::string& name, Json value) {
    object.set(name, std::move(value));
    return object;
}

Json challenge() {
    // The first player has no more than an id and a name, while the second is a complete user. The
    // outcome test at the end depends on this difference.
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
    // Null stands for a missing field, and an array holding a text is wrong for all of them, even
    // for the table of diamonds, which wants numbers.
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
    // One record with an unknown state refuses the whole list, the sound one included.
    EXPECT_FALSE(readChallenges(Json::Array{challenge(), with(challenge(), "stato", "PAUSED")}));
    EXPECT_FALSE(readChallenges(challenge()));
}

TEST(Records, KeepTheShowsTimesWithinATimersReach) {
    const auto startOf = [](const Json& seconds) {
        return readConfig(with(replies::config(), "nextShowStartTime", seconds)).value().nextShowStartTime;
    };
    EXPECT_EQ(startOf(600), 600s);
    // Exactly -1 means that no show is planned, while a hugely negative time becomes 0 seconds. At
    // the other end 1e300 is capped somewhere between one year and a hundred. Converting such a
    // double straight to an integer count would be undefined behaviour in C++.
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
    // Negative counts become 0 and 1e300 becomes the largest int, each in its own place in the
    // table. A fraction such as 1.5 is not rounded but refuses the whole configuration.
    EXPECT_EQ(tableOf(Json::Array{-1'000'000, 0, 2}), (std::array{0, 0, 2}));
    EXPECT_EQ(tableOf(Json::Array{1, 1e300, -1e300}), (std::array{1, MOST, 0}));
    EXPECT_FALSE(readConfig(with(replies::config(), "diamondsForObjective", Json::Array{0, 1.5, 2})));
}

/// One whole number that the game reads of a reply: put into a sound reply, and read back.
struct WholeField {
    std::string name;
    std::function<std::optional<std::int64_t>(Json)> read;
};

std::vector<WholeField> wholeFields() {
    std::vector<WholeField> fields;
    const auto add = [&fields](std::string name, auto read) { fields.push_back({std::move(name), read}); };
    // Turns a pointer to a member into a reader that passes a refused record on as nullopt. It
    // serves both for a user read alone and for the player inside a configuration.
    const auto fromUser = [](auto field) {
        return [field](const std::optional<UserRecord>& user) {
            return user ? std::optional<std::int64_t>((*user).*field) : std::nullopt;
        };
    };
    for (const auto& [name, field] : {std::pair{"diamonds", &UserRecord::diamonds},
                                      {"sfideGiocate", &UserRecord::sfideGiocate},
                                      {"sfideVinte", &UserRecord::sfideVinte},
                                      {"sfidePerse", &UserRecord::sfidePerse},
                                      {"sfidePareggiate", &UserRecord::sfidePareggiate},
                                      {"scalateCompletate", &UserRecord::scalateCompletate}}) {
        // The name and the reader are captured by value, because the function is called long after
        // this loop has ended.
        add(name, [name, of = fromUser(field)](Json value) {
            return of(readUser(with(replies::player(), name, std::move(value))));
        });
        add(std::string("player.") + name, [name, of = fromUser(field)](Json value) {
            const auto config = readConfig(
                with(replies::config(), "player", with(replies::player(), name, std::move(value))));
            return of(config ? std::optional(config->player) : std::nullopt);
        });
    }
    add("remoteDbVersion", [](Json value) -> std::optional<std::int64_t> {
        const auto config = readConfig(with(replies::config(), "remoteDbVersion", std::move(value)));
        return config ? std::optional(config->remoteDbVersion) : std::nullopt;
    });
    add("currentDay", [](Json value) -> std::optional<std::int64_t> {
        // The day lies one level down, so the inner object is changed first and then put back into
        // the reply.
        const Json day = with(replies::config()["objectiveData"], "currentDay", std::move(value));
        const auto config = readConfig(with(replies::config(), "objectiveData", day));
        return config ? std::optional(config->objectiveData.currentDay) : std::nullopt;
    });
    for (const auto& [name, field] :
         {std::pair{"firstPlayerScore", &ChallengeRecord::firstPlayerScore},
          {"firstPlayerSecondsLeft", &ChallengeRecord::firstPlayerSecondsLeft},
          {"firstPlayerMaxQuestion", &ChallengeRecord::firstPlayerMaxQuestion},
          {"secondPlayerScore", &ChallengeRecord::secondPlayerScore},
          {"secondPlayerSecondsLeft", &ChallengeRecord::secondPlayerSecondsLeft},
          {"secondPlayerMaxQuestion", &ChallengeRecord::secondPlayerMaxQuestion}}) {
        add(name, [name, field](Json value) -> std::optional<std::int64_t> {
            const auto sfida = readChallenge(with(challenge(), name, std::move(value)));
            return sfida ? std::optional((*sfida).*field) : std::nullopt;
        });
    }
    return fields;
}

TEST(Records, ReadAWholeNumberPastWhatTheGameHoldsAsTheNearestThatItHolds) {
    // Both limits are held in 64 bits, so that MOST + 1 and LEAST - 1 below can be formed without
    // overflow.
    constexpr std::int64_t MOST = std::numeric_limits<int>::max();
    constexpr std::int64_t LEAST = std::numeric_limits<int>::min();
    // The text 18446744073709551616 is 2 to the power of 64, which fits no 64-bit integer and so
    // has to be parsed. A whole number written as a double is accepted: 12.0 reads as 12.
    const struct {
        Json value;
        std::int64_t read;
    } wholes[] = {
        {Json(MOST + 1), MOST},
        {Json(std::numeric_limits<std::int64_t>::max()), MOST},
        {Json::parse("18446744073709551616").value(), MOST},
        {Json(1e300), MOST},
        {Json(LEAST - 1), LEAST},
        {Json(-1e300), LEAST},
        {Json(12.0), 12},
        {Json(-3), -3},
    };
    for (const WholeField& field : wholeFields()) {
        for (const auto& [value, read] : wholes) {
            EXPECT_EQ(field.read(value), read) << field.name << " " << value.dump();
        }
        // The value -1e-300 is so close to zero that rounding it before the check would let it
        // through as 0. It must be refused like 1.5, and so must a number sent as text.
        for (const Json& unwhole : {Json(1.5), Json(-1e-300), Json("7")}) {
            EXPECT_FALSE(field.read(unwhole)) << field.name << " " << unwhole.dump();
        }
    }
}

TEST(Records, ReadTheQuestionsOfAChallengeByTheirWholeIds) {
    const auto idsOf = [](Json ids) {
        const auto sfida = readChallenge(with(challenge(), "questionIds", std::move(ids)));
        return sfida ? std::optional(
                           std::vector<std::int64_t>(sfida->questionIds.begin(), sfida->questionIds.end()))
                     : std::nullopt;
    };
    // This is 1'099'511'627'776, far beyond 32 bits, so an id narrowed on the way would come back
    // changed.
    constexpr std::int64_t LARGE = std::int64_t{1} << 40;
    EXPECT_EQ(idsOf(Json::Array{LARGE, 3, std::numeric_limits<std::int64_t>::max()}),
              (std::vector<std::int64_t>{LARGE, 3, std::numeric_limits<std::int64_t>::max()}));
    // None of them names a question that a bank could hold.
    for (const Json& id : {Json(1.5), Json("7"), Json::parse("18446744073709551616").value()}) {
        // The 3 beside it is sound, but one bad id refuses the whole challenge instead of being
        // dropped from the list.
        EXPECT_FALSE(idsOf(Json::Array{3, id})) << id.dump();
    }
}

TEST(Records, FindThePlayersOwnEntryInAnOutcome) {
    const Json reply = Json::Object{{"result", "WON"}, {"sfida", challenge()}};
    // The id picks the player's entry, here the second. With "3" the entry is Bruno's, which lacks
    // most fields of a user, and "8" matches neither side, so both are refused further down.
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

/*
 * Turns the server's JSON into typed records, or into nothing when a required member is unfit.
 * Small readers, each from a Json to an optional, are combined: listOf and oneOf build readers
 * from simpler ones, and Fields applies one reader per member and remembers any failure. The
 * public readers are such chains, and they nest, so a failure deep inside a player or an objective
 * travels up and rejects the outermost record. Numbers are clamped to what the fields can hold on
 * the way.
 */
#include "managers/server/Records.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vorbela {
namespace {

// Stands in place of the seconds when no show is planned.
constexpr std::int64_t NO_SHOW = -1;
/// Longer than any game runs, and far from overflowing a timer.
constexpr std::int64_t LONGEST_WAIT_SECONDS = 10LL * 365 * 24 * 3600;

/// In the order of their enumerations.
constexpr std::array STATE_NAMES{"WAITING_OPPONENT",
                                 "FIRST_PLAYER_PLAYING",
                                 "SECOND_PLAYER_PLAYING",
                                 "WAITING_FB_OPPONENT",
                                 "FIRST_PLAYER_WON",
                                 "SECOND_PLAYER_WON",
                                 "TIE",
                                 "EXPIRED"};
// Result::Unknown has no name here, since readOutcome falls back to it for any other text.
constexpr std::array RESULT_NAMES{"WAIT", "TIED", "WON", "LOST"};

/// Reads the members of one object, and remembers whether each was as it should be.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {}

    template <class Value, class Reader>
    Fields& need(std::string_view name, Value& value, Reader read) {
        // std::invoke lets `read` be a function, a lambda or a pointer to a member such as
        // &Json::text. After a failure the value keeps what it had and the chain goes on, because
        // only give() looks at sound_.
        if (auto found = std::invoke(read, object_[name])) {
            value = *std::move(found);
        } else {
            sound_ = false;
        }
        return *this;
    }

    /// A member that is missing or null leaves the value as it is.
    template <class Value, class Reader>
    Fields& allow(std::string_view name, Value& value, Reader read) {
        // Only null is forgiven. A value of the wrong type goes through need() and spoils the
        // whole record: a questionIds that holds a text rejects its challenge.
        return object_[name].isNull() ? *this : need(name, value, read);
    }

    template <class Record>
    std::optional<Record> give(const Record& record) const {
        // The record comes by reference and is copied only here, after the earlier calls of the
        // chain have filled it in.
        return sound_ ? std::optional(record) : std::nullopt;
    }

private:
    // A reference, so the JSON must outlive the chain. The readers here build and finish theirs
    // within one expression.
    const Json& object_;
    bool sound_ = true;
};

// Makes a reader of arrays out of a reader of one element. One bad element rejects the whole list:
// from 1, 2 and "x" an integer reader gives nothing, not 1 and 2. An empty array gives an empty
// list.
template <class Reader>
auto listOf(Reader read) {
    using List = std::vector<typename std::invoke_result_t<Reader, const Json&>::value_type>;
    return [read](const Json& json) -> std::optional<List> {
        List list;
        for (const Json& item : json.items()) {
            auto value = std::invoke(read, item);
            if (!value) {
                return std::nullopt;
            }
            list.push_back(*std::move(value));
        }
        // Without this test, a value that is no array and has no items would pass as an empty
        // list.
        return json.isArray() ? std::optional(std::move(list)) : std::nullopt;
    };
}

// Makes a reader that turns a text into the enumerator at the same position: "TIE" has index 6,
// which is ChallengeState::Tie. Names and enumerators must therefore change together. The reader
// keeps a reference to `names`, so the array must outlive it, as the constants above do.
template <class Enum>
auto oneOf(const auto& names) {
    return [&names](const Json& json) -> std::optional<Enum> {
        const auto name = std::find(names.begin(), names.end(), json.text().value_or(""));
        // A value that is no text was searched for as "", which matches none of the names and so
        // gives nothing.
        return name == names.end() ? std::nullopt : std::optional(static_cast<Enum>(name - names.begin()));
    };
}

std::optional<std::string> readIdentifier(const Json& json) {
    const auto number = json.integer();
    // 42 and "42" both become "42", so that ids can be compared as texts whichever way they were
    // written.
    return number ? std::to_string(*number) : json.text();
}

std::optional<int> readSeconds(const Json& json) {
    const auto seconds = json.number();
    if (!seconds) {
        return std::nullopt;
    }
    // The limits are 0 and 315360000, which an int can hold, and the cast then drops the fraction:
    // -5 gives 0 and 12.9 gives 12.
    return static_cast<int>(std::clamp<double>(*seconds, 0, LONGEST_WAIT_SECONDS));
}

/// The outer optional says whether it could be read, the inner whether a show is planned.
std::optional<std::optional<Duration>> readShowTime(const Json& json) {
    // This has to come before readSeconds, which would clamp -1 to 0 and so announce a show that
    // starts now.
    if (json.integer() == NO_SHOW) {
        return std::make_optional(std::optional<Duration>());
    }
    const auto seconds = readSeconds(json);
    return seconds ? std::make_optional(std::optional<Duration>(*seconds * 1s)) : std::nullopt;
}

/// A whole number of any size, as the nearest from `lowest` to `highest`, as the saved counts are read; a
/// value with a fraction is none. Every int is exact as a double, so the bounds are too.
std::optional<int> readWholeWithin(const Json& json, int lowest, int highest) {
    const auto number = json.number();
    if (!number || *number != std::trunc(*number)) {
        return std::nullopt;
    }
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    // Through readCount, -3 gives 0 and 1e12 gives the largest int.
    return static_cast<int>(std::clamp<double>(*number, lowest, highest));
}

/// Past what the game holds, the largest or the smallest that it does.
std::optional<int> readWhole(const Json& json) {
    return readWholeWithin(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

/// A whole number of things: below 0 it is none.
std::optional<int> readCount(const Json& json) {
    return readWholeWithin(json, 0, std::numeric_limits<int>::max());
}

std::optional<std::array<int, 3>> readDiamondTable(const Json& json) {
    const auto counts = listOf(readCount)(json);
    // Entries after the third are ignored; with fewer there is no table, and the config that needs
    // it is rejected.
    if (!counts || counts->size() < 3) {
        return std::nullopt;
    }
    return std::array{(*counts)[0], (*counts)[1], (*counts)[2]};
}

std::optional<ObjectiveStatus> readObjectiveStatus(const Json& json) {
    ObjectiveStatus data;
    return Fields(json)
        .need("currentDay", data.currentDay, readWhole)
        .need("remainingSeconds", data.remainingSeconds, readSeconds)
        .need("objectiveDates", data.objectiveDates, listOf(&Json::text))
        .give(data);
}

/// What anyone may know of a player.
std::optional<UserRecord> readContender(const Json& json) {
    UserRecord user;
    return Fields(json)
        .need("id", user.id, readIdentifier)
        // The rows of the challenges show a stand-in for a player without a name.
        .allow("name", user.name, &Json::text)
        .allow("fbId", user.fbId, readIdentifier)
        .give(user);
}

} // namespace

bool ChallengeRecord::isWonBy(const UserRecord& player) const {
    // Players are matched by id alone. The test of secondPlayer keeps a challenge without one from
    // reading an empty optional.
    return (stato == ChallengeState::FirstPlayerWon && firstPlayer.id == player.id) ||
           (stato == ChallengeState::SecondPlayerWon && secondPlayer && secondPlayer->id == player.id);
}

std::optional<UserRecord> readUser(const Json& json) {
    auto user = readContender(json);
    if (!user) {
        return std::nullopt;
    }
    // The name is read a second time because it is optional for a contender but required for a
    // full user.
    return Fields(json)
        .need("name", user->name, &Json::text)
        .allow("palvessaUser", user->palvessaUser, &Json::text)
        .allow("permanentToken", user->permanentToken, &Json::text)
        .need("diamonds", user->diamonds, readWhole)
        .need("sfideGiocate", user->sfideGiocate, readWhole)
        .need("sfideVinte", user->sfideVinte, readWhole)
        .need("sfidePerse", user->sfidePerse, readWhole)
        .need("sfidePareggiate", user->sfidePareggiate, readWhole)
        .need("scalateCompletate", user->scalateCompletate, readWhole)
        .need("montepremiMedio", user->montepremiMedio, &Json::number)
        .give(*user);
}

std::optional<ConfigRecord> readConfig(const Json& json) {
    ConfigRecord config;
    return Fields(json)
        .need("player", config.player, readUser)
        .need("showOnAir", config.showOnAir, &Json::boolean)
        .need("nextShowStartTime", config.nextShowStartTime, readShowTime)
        .need("nextShowEndTime", config.nextShowEndTime, readShowTime)
        .need("objectiveData", config.objectiveData, readObjectiveStatus)
        .need("diamondsForObjective", config.diamondsForObjective, readDiamondTable)
        .need("remoteDbVersion", config.remoteDbVersion, readWhole)
        .allow("remoteDbURL", config.remoteDbURL, &Json::text)
        .give(config);
}

std::optional<ChallengeRecord> readChallenge(const Json& json) {
    ChallengeRecord sfida;
    // What a challenge may not have yet is allowed to be absent and keeps its default from
    // ChallengeRecord, such as a score of 0 or no second player.
    return Fields(json)
        .need("id", sfida.id, &Json::integer)
        .need("stato", sfida.stato, oneOf<ChallengeState>(STATE_NAMES))
        .allow("questionIds", sfida.questionIds, listOf(&Json::integer))
        .need("firstPlayer", sfida.firstPlayer, readContender)
        .allow("secondPlayer", sfida.secondPlayer, readContender)
        .allow("firstPlayerScore", sfida.firstPlayerScore, readWhole)
        .allow("firstPlayerSecondsLeft", sfida.firstPlayerSecondsLeft, readWhole)
        .allow("firstPlayerMaxQuestion", sfida.firstPlayerMaxQuestion, readWhole)
        .allow("secondPlayerScore", sfida.secondPlayerScore, readWhole)
        .allow("secondPlayerSecondsLeft", sfida.secondPlayerSecondsLeft, readWhole)
        .allow("secondPlayerMaxQuestion", sfida.secondPlayerMaxQuestion, readWhole)
        .allow("expireInSeconds", sfida.expireInSeconds, readSeconds)
        .allow("sfidaFacebook", sfida.sfidaFacebook, &Json::boolean)
        .give(sfida);
}

std::optional<std::vector<ChallengeRecord>> readChallenges(const Json& json) {
    return listOf(readChallenge)(json);
}

std::optional<ChallengeOutcome> readOutcome(const Json& json, const std::string& playerId) {
    // The player may stand on either side, so both ids are compared. The match is then read with
    // readUser, which demands the counts that readContender skips. If neither side matches, this
    // gives nothing and the outcome is rejected.
    const auto readOwnEntry = [&playerId](const Json& sfida) -> std::optional<UserRecord> {
        for (const char* side : {"firstPlayer", "secondPlayer"}) {
            if (readIdentifier(sfida[side]["id"]) == playerId) {
                return readUser(sfida[side]);
            }
        }
        return std::nullopt;
    };
    using Verdict = ChallengeOutcome::Result;
    // A result that is missing or not in the list becomes Unknown, so it does not reject an
    // outcome whose challenge is readable.
    ChallengeOutcome outcome{.result =
                                 oneOf<Verdict>(RESULT_NAMES)(json["result"]).value_or(Verdict::Unknown)};
    // "sfida" is read twice on purpose: once as the challenge, and once for the full record of the
    // asking player, which the challenge itself does not keep.
    return Fields(json)
        .need("sfida", outcome.sfida, readChallenge)
        .need("sfida", outcome.player, readOwnEntry)
        .give(outcome);
}

} // namespace vorbela

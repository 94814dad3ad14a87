/*
 * Turns the server's own types into the JSON records that a game reads. A challenge becomes its
 * state's name, the time it has left and its two sides; verdict() starts from that same record,
 * puts the reader's full record in one side and adds the outcome as that reader sees it.
 * configuration() joins a player's full record with what the calendar says. Nothing is kept
 * between calls: the players and the current time come in as arguments.
 */
#include "server/Replies.h"

#include <algorithm>

namespace vorbela::server::replies {
namespace {

using enum Challenge::State;

// Today is counted apart from these, so the list of dates holds 11 labels, for 0 to 10 days ago.
constexpr int PAST_OBJECTIVE_DAYS = 10;

std::string_view nameOf(Challenge::State state) {
    // There is no default case, so that a compiler can warn when a new state has no name here.
    switch (state) {
    case FirstPlaying: return "FIRST_PLAYER_PLAYING";
    case WaitingOpponent: return "WAITING_OPPONENT";
    case WaitingFriend: return "WAITING_FB_OPPONENT";
    case SecondPlaying: return "SECOND_PLAYER_PLAYING";
    case FirstWon: return "FIRST_PLAYER_WON";
    case SecondWon: return "SECOND_PLAYER_WON";
    case Tie: return "TIE";
    case Expired: break;
    }
    return "EXPIRED";
}

// The same challenge reads differently for each side: with a winner, that player gets "WON" and
// whoever else asks gets "LOST". Without one, every state but a tie gives "WAIT", an expired
// challenge included.
std::string_view resultFor(PlayerId player, const Challenge& challenge) {
    if (const auto winner = challenge.winner()) {
        return winner == player ? "WON" : "LOST";
    }
    return challenge.state == Tie ? "TIED" : "WAIT";
}

Json objectiveDay(const Calendar& calendar) {
    Json::Array dates;
    for (int daysAgo = 0; daysAgo <= PAST_OBJECTIVE_DAYS; ++daysAgo) {
        dates.emplace_back(calendar.dateLabel(daysAgo));
    }
    return Json::Object{{"currentDay", calendar.dayNumber()},
                        {"remainingSeconds", calendar.leftOfDay().count()},
                        {"objectiveDates", dates}};
}

// Builds its keys from `name`: "firstPlayer" also gives "firstPlayerScore",
// "firstPlayerSecondsLeft" and "firstPlayerMaxQuestion".
void addSide(Json& record, const std::string& name, const Challenge::Side& side, const Players& players) {
    // The player's record is left out when the side has no player yet or its id is not found,
    // while the three figures below are written in either case.
    if (const auto player = side.player ? players.withId(*side.player) : std::nullopt) {
        record.set(name, Json::Object{{"id", player->id}, {"name", player->name()}});
    }
    // A side that has not reported a climb shows the figures of a default Climb, so a reader
    // cannot tell it from a played one by these fields alone.
    const Climb climb = side.climb.value_or(Climb());
    record.set(name + "Score", climb.score);
    record.set(name + "SecondsLeft", climb.secondsLeft);
    record.set(name + "MaxQuestion", climb.maxQuestion);
}

} // namespace

// The text goes out as it stands in the failure, so it must be one that a player may read.
Json refusal(const Failure& failure) {
    return Json::Object{{"errcode", 1}, {"errMessage", failure.message}};
}

Json ownPlayer(const Player& player) {
    Json record = Json::Object{{"id", player.id},
                               {"name", player.name()},
                               {"permanentToken", player.token.value_or("")},
                               {"diamonds", player.diamonds},
                               {"sfideGiocate", player.figures.played},
                               {"sfideVinte", player.figures.won},
                               {"sfidePerse", player.figures.lost},
                               {"sfidePareggiate", player.figures.tied},
                               {"scalateCompletate", player.figures.completed},
                               {"montepremiMedio", player.figures.averagePot()}};
    // These two keys are missing when the player has no such login, unlike the token, which is
    // then an empty text.
    if (player.palvessaUser) {
        record.set("palvessaUser", player.palvessaUser);
    }
    if (player.facebookId) {
        record.set("fbId", player.facebookId);
    }
    return record;
}

Json configuration(const Player& player, const Calendar& calendar, int dbVersion, std::string_view dbUrl) {
    return Json::Object{{"player", ownPlayer(player)},
                        {"showOnAir", calendar.showOnAir()},
                        {"nextShowStartTime", calendar.untilShowStart().count()},
                        {"nextShowEndTime", calendar.untilShowEnd().count()},
                        {"objectiveData", objectiveDay(calendar)},
                        {"diamondsForObjective", Json::Array{1, 2, 3}},
                        {"remoteDbVersion", dbVersion},
                        {"remoteDbURL", dbUrl}};
}

Json challenge(const Challenge& challenge, const Players& players, Timestamp now) {
    // The limit depends on the state, so the time left is counted from when the challenge entered
    // it, as `since` tells.
    const Timestamp limit = Challenge::timeLimit(challenge.state).count();
    // The clamp keeps the seconds between 0 and the limit. With a limit of 100 and `since` at
    // 1000, a `now` of 1030 gives 70, 1200 gives 0 rather than -100, and 990, from a clock set
    // back, gives 100 rather than 110.
    Json record =
        Json::Object{{"id", challenge.id},
                     {"stato", nameOf(challenge.state)},
                     {"questionIds", Json::listOf(challenge.questionIds)},
                     {"expireInSeconds", std::clamp<Timestamp>(challenge.since + limit - now, 0, limit)},
                     {"sfidaFacebook", challenge.betweenFriends}};
    addSide(record, "firstPlayer", challenge.first, players);
    addSide(record, "secondPlayer", challenge.second, players);
    return record;
}

Json verdict(const Challenge& challenge, PlayerId reader, const Players& players, Timestamp now) {
    Json record = replies::challenge(challenge, players, now);
    if (const auto player = players.withId(reader)) {
        // Takes the place of the short record that addSide() wrote under this key. The other side
        // keeps only its id and name, since the full one carries a token.
        record.set(challenge.first.player == reader ? "firstPlayer" : "secondPlayer", ownPlayer(*player));
    }
    return Json::Object{{"result", resultFor(reader, challenge)}, {"sfida", record}};
}

} // namespace vorbela::server::replies

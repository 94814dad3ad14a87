/*
 * Builds the JSON of a player, of the configuration around one and of a refusal, with defaults
 * that a test can use as they are. `config` embeds what `player` makes, so a changed player goes
 * in as its argument.
 */
#pragma once

#include "platform/data/Json.h"

/// Sound answers of the game server, for a test to change with `set` and hand to the fake network.
namespace vorbela::replies {

// The counts agree: 3 won, 2 lost and 1 drawn make the 6 played.
inline Json player(int id = 7, const char* name = "Anna") {
    return Json::Object{{"id", id},
                        {"name", name},
                        {"diamonds", 3},
                        {"sfideGiocate", 6},
                        {"sfideVinte", 3},
                        {"sfidePerse", 2},
                        {"sfidePareggiate", 1},
                        {"scalateCompletate", 4},
                        {"montepremiMedio", 1250.5}};
}

inline Json config(const Json& user = player()) {
    // The round brackets repeat one date eleven times; braces would list the number and the text.
    const Json day = Json::Object{
        {"currentDay", 20}, {"remainingSeconds", 36'000}, {"objectiveDates", Json::Array(11, "1 gennaio")}};
    return Json::Object{{"player", user},          {"showOnAir", false},
                        {"nextShowStartTime", -1}, {"nextShowEndTime", -1},
                        {"objectiveData", day},    {"diamondsForObjective", Json::Array{0, 1, 2}},
                        {"remoteDbVersion", 0},    {"remoteDbURL", ""}};
}

inline Json refusal(const char* message = "Richiesta rifiutata.") {
    return Json::Object{{"errcode", 1}, {"errMessage", message}};
}

} // namespace vorbela::replies

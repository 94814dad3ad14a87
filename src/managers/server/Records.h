#pragma once

#include "platform/core/Time.h"
#include "platform/data/Json.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vorbela {

/// A player as the game server knows them.
struct UserRecord {
    /// The server may write it as a number or as a text.
    std::string id;
    std::string name;
    std::optional<std::string> palvessaUser;
    std::optional<std::string> fbId;
    /// Empty until the player has logged in with Palvessa.
    std::string permanentToken;
    int diamonds = 0;
    /// Challenges played, won, lost and tied; climbs completed; the average pot.
    int sfideGiocate = 0;
    int sfideVinte = 0;
    int sfidePerse = 0;
    int sfidePareggiate = 0;
    int scalateCompletate = 0;
    double montepremiMedio = 0;

    bool operator==(const UserRecord&) const = default;
};

struct ObjectiveStatus {
    int currentDay = 0;
    /// What is left of that day; never negative.
    int remainingSeconds = 0;
    /// Today's label, then those of the ten days before.
    std::vector<std::string> objectiveDates;
};

struct ConfigRecord {
    UserRecord player;
    bool showOnAir = false;
    /// From now, and safe to give to a timer. Absent when none is planned.
    std::optional<Duration> nextShowStartTime;
    std::optional<Duration> nextShowEndTime;
    ObjectiveStatus objectiveData;
    /// For an objective of one, two and three stars.
    std::array<int, 3> diamondsForObjective{};
    int remoteDbVersion = 0;
    std::string remoteDbURL;
};

enum class ChallengeState {
    WaitingOpponent,
    FirstPlayerPlaying,
    SecondPlayerPlaying,
    WaitingFbOpponent,
    FirstPlayerWon,
    SecondPlayerWon,
    Tie,
    Expired,
};

/// One challenge. Of its players only `id` and `name` are sure to be filled in.
struct ChallengeRecord {
    std::int64_t id = 0;
    ChallengeState stato = ChallengeState::WaitingOpponent;
    /// As the question store numbers them.
    std::vector<std::int64_t> questionIds;
    UserRecord firstPlayer;
    std::optional<UserRecord> secondPlayer;
    int firstPlayerScore = 0;
    int firstPlayerSecondsLeft = 0;
    int firstPlayerMaxQuestion = 0;
    int secondPlayerScore = 0;
    int secondPlayerSecondsLeft = 0;
    int secondPlayerMaxQuestion = 0;
    /// Zero when no expiry is to be shown.
    int expireInSeconds = 0;
    bool sfidaFacebook = false;

    bool isWonBy(const UserRecord& player) const;
};

/// The answer to the end of a climb.
struct ChallengeOutcome {
    enum class Result { Wait, Tied, Won, Lost, Unknown };

    Result result = Result::Wait;
    ChallengeRecord sfida;
    /// The whole record of the player who asked.
    UserRecord player;
};

/// Each reader gives nothing when a field that the game needs is missing or of another type.
std::optional<UserRecord> readUser(const Json& json);
std::optional<ConfigRecord> readConfig(const Json& json);
std::optional<ChallengeRecord> readChallenge(const Json& json);
std::optional<std::vector<ChallengeRecord>> readChallenges(const Json& json);
std::optional<ChallengeOutcome> readOutcome(const Json& json, const std::string& playerId);

} // namespace vorbela

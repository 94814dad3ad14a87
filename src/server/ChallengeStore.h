#pragma once

#include "platform/data/Database.h"
#include "server/Challenge.h"

namespace vorbela::server {

/// The stored challenges.
class ChallengeStore {
public:
    explicit ChallengeStore(Database& database) : database_(database) {}

    std::optional<Challenge> withId(ChallengeId id) const;
    /// The player's latest challenges, the last to change first. An invitation shows once it can be played.
    std::vector<Challenge> listFor(PlayerId player) const;
    /// Those that have been in that state since `moment` or longer, the oldest first.
    std::vector<Challenge> inState(Challenge::State state, Timestamp moment) const;
    /// The oldest challenge that the player could take up.
    std::optional<Challenge> openTo(PlayerId player, int dbVersion) const;
    std::optional<Challenge> lastRandomOf(PlayerId player) const;
    std::optional<Challenge> lastInvitation(PlayerId from, PlayerId to) const;

    /// Gives the challenge as stored, with an id.
    Result<Challenge> save(Challenge challenge);

private:
    std::vector<Challenge> all(std::string_view condition, const Database::Parameters& parameters) const;
    std::optional<Challenge> one(std::string_view condition, const Database::Parameters& parameters) const;

    Database& database_;
};

} // namespace vorbela::server

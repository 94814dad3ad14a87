#pragma once

#include "server/ChallengeStore.h"
#include "server/Players.h"

namespace vorbela::server {

/// Decides who may do what to a challenge, and keeps the players' figures in step with it.
/// After a failure the caller rolls back whatever has been stored.
class Referee {
public:
    Referee(ChallengeStore& challenges, Players& players) : challenges_(challenges), players_(players) {}

    /// A new challenge for anyone to take up, or for the invited friend alone.
    Result<Challenge> open(PlayerId player, int dbVersion, std::optional<PlayerId> invited, Timestamp now);
    /// Makes the player the second of a challenge that waits for them or for anyone.
    Result<Challenge> join(ChallengeId id, PlayerId player, int dbVersion, Timestamp now);
    /// Ends the player's turn. The same report again succeeds and changes nothing.
    Result<Challenge> report(ChallengeId id, PlayerId player, const std::vector<int>& questionIds,
                             const Climb& climb, Timestamp now);
    /// Ends the challenges whose time has run out.
    [[nodiscard]] bool expire(Timestamp now);

private:
    bool countClimb(PlayerId id, const Climb& climb);
    bool countVerdict(PlayerId id, const Challenge& challenge);

    ChallengeStore& challenges_;
    Players& players_;
};

} // namespace vorbela::server

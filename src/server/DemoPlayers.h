#pragma once

#include "platform/core/Random.h"
#include "server/QuestionSet.h"
#include "server/Referee.h"

namespace vorbela::server {

/// Four opponents who are always there, so that one person alone can play every kind of challenge.
/// They go through the referee like anyone else. A false result means that something could not be stored.
class DemoPlayers {
public:
    DemoPlayers(Players& players, ChallengeStore& challenges, Referee& referee, const QuestionSet& questions,
                std::uint64_t seed);

    /// The picture of the demo player with that Facebook id, as a path within the resources.
    static std::optional<std::string> pictureOf(std::string_view facebookId);
    static bool owns(std::string_view facebookId) { return pictureOf(facebookId).has_value(); }

    /// Adds them to a new database, before any other player.
    [[nodiscard]] bool enrol();
    /// Plays the challenges that have waited long enough for them, each at the moment when it fell due.
    [[nodiscard]] bool answerWaiting(Timestamp now);
    /// Has a challenge ready for a player who did not play second last time, so that the roles alternate.
    [[nodiscard]] bool openFor(PlayerId player, int dbVersion, Timestamp now);
    /// Challenges a Facebook friend, at most once a day.
    [[nodiscard]] bool invite(PlayerId player, Timestamp now);

private:
    bool launch(PlayerId demo, std::optional<PlayerId> invited, Timestamp now);
    bool answer(const Challenge& challenge, Timestamp now);
    /// The same for a challenge whenever it is asked for.
    Random chanceFor(ChallengeId id) const;

    Players& players_;
    ChallengeStore& challenges_;
    Referee& referee_;
    const QuestionSet& questions_;
    std::uint64_t seed_;
};

} // namespace vorbela::server

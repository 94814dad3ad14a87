#include "server/Referee.h"

#include "server/Refusals.h"

namespace vorbela::server {
namespace {

using enum Challenge::State;

Failure outOfTurn(const Challenge& challenge) {
    return {challenge.state == Expired ? refusals::EXPIRED : refusals::NOT_YOUR_TURN};
}

} // namespace

Result<Challenge> Referee::open(PlayerId player, int dbVersion, std::optional<PlayerId> invited,
                                Timestamp now) {
    return challenges_.save({.since = now,
                             .dbVersion = dbVersion,
                             .betweenFriends = invited.has_value(),
                             .first = {.player = player},
                             .second = {.player = invited}});
}

Result<Challenge> Referee::join(ChallengeId id, PlayerId player, int dbVersion, Timestamp now) {
    auto challenge = challenges_.withId(id);
    if (!challenge || challenge->first.player == player ||
        challenge->second.player.value_or(player) != player) {
        return Failure{refusals::UNKNOWN_CHALLENGE};
    }
    if (challenge->state != WaitingOpponent && challenge->state != WaitingFriend) {
        return outOfTurn(*challenge);
    }
    if (challenge->dbVersion != dbVersion) {
        return Failure{refusals::OTHER_QUESTIONS};
    }
    challenge->second.player = player;
    challenge->enter(SecondPlaying, now);
    return challenges_.save(*challenge);
}

Result<Challenge> Referee::report(ChallengeId id, PlayerId player, const std::vector<int>& questionIds,
                                  const Climb& climb, Timestamp now) {
    auto challenge = challenges_.withId(id);
    if (!challenge || (challenge->first.player != player && challenge->second.player != player)) {
        return Failure{refusals::UNKNOWN_CHALLENGE};
    }
    if (challenge->first.climb && challenge->questionIds != questionIds) {
        return Failure{refusals::OTHER_QUESTIONS};
    }
    if ((challenge->first.player == player ? challenge->first : challenge->second).climb == climb) {
        return *challenge;
    }
    if (challenge->playerOnTurn() != player) {
        return outOfTurn(*challenge);
    }
    challenge->questionIds = questionIds;
    challenge->record(climb, now);
    if (!countClimb(player, climb) ||
        (challenge->decided() &&
         !(countVerdict(*challenge->first.player, *challenge) && countVerdict(player, *challenge)))) {
        return Failure{refusals::NOT_STORED};
    }
    return challenges_.save(*challenge);
}

bool Referee::expire(Timestamp now) {
    for (const auto state : {FirstPlaying, WaitingOpponent, WaitingFriend, SecondPlaying}) {
        const Timestamp limit = Challenge::timeLimit(state).count();
        for (Challenge& challenge : challenges_.inState(state, now - limit)) {
            challenge.enter(Expired, challenge.since + limit);
            if (!challenges_.save(challenge)) {
                return false;
            }
        }
    }
    return true;
}

bool Referee::countClimb(PlayerId id, const Climb& climb) {
    auto player = players_.withId(id);
    if (!player) {
        return false;
    }
    ++player->figures.played;
    player->figures.completed += climb.completed ? 1 : 0;
    player->figures.potTotal += climb.score;
    return static_cast<bool>(players_.save(*player));
}

bool Referee::countVerdict(PlayerId id, const Challenge& challenge) {
    auto player = players_.withId(id);
    if (!player) {
        return false;
    }
    if (challenge.state == Tie) {
        ++player->figures.tied;
    } else {
        ++(challenge.winner() == id ? player->figures.won : player->figures.lost);
    }
    return static_cast<bool>(players_.save(*player));
}

} // namespace vorbela::server

/*
 * Plays four fixed characters in challenges by drawing their results at random. A challenge is
 * either launched for a character, who climbs at once and leaves the result waiting, or found
 * waiting past its delay, then joined and climbed. Both ways take their generator from the
 * challenge's id, so the same challenge gives the same draws. The cast must be enrolled before
 * other players, because a demo player is known by its low id.
 */
#include "server/DemoPlayers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace vorbela::server {
namespace {

using enum Challenge::State;

struct Character {
    std::string_view facebookId;
    std::string_view name;
    std::string_view picture;
    /// The share of climbs that reach the top.
    float skill;
};

/// Their player ids count from 1, in this order.
constexpr std::array<Character, 4> CAST{{
    {"900000000000001", "Giulia (demo)", "giulia", 0.35F},
    {"900000000000002", "Marco (demo)", "marco", 0.25F},
    {"900000000000003", "Sofia (demo)", "sofia", 0.55F},
    {"900000000000004", "Luca (demo)", "luca", 0.15F},
}};
constexpr PlayerId CAST_SIZE = CAST.size();
constexpr PlayerId INVITER = 1;

/// The time that real players have to take up a challenge first.
constexpr std::chrono::seconds OPEN_DELAY = 60s;
constexpr std::chrono::seconds FRIEND_DELAY = 20s;
constexpr std::chrono::seconds INVITATION_INTERVAL = 24h;

constexpr int POT_PER_SECOND = 1000;
constexpr int SLOWEST_FINISH_SECONDS = 10;
constexpr int FASTEST_FINISH_SECONDS = 130;
constexpr int LOWEST_QUESTION = 6;
constexpr int HIGHEST_QUESTION = 18;

// Ids 1 to 4 are the cast and 5 is the first real player, which holds because enrol saves the cast
// before anyone else.
bool isDemo(PlayerId player) {
    return player <= CAST_SIZE;
}

// The id must be 1 to 4, as it indexes the cast. A draw below the skill reaches the top: at 0.35,
// 0.34 does and 0.35 does not. A finish with 42 seconds left scores 42000, or the full pot if that
// is less.
Climb climbOf(PlayerId demo, Random& chance) {
    if (chance.fraction() >= CAST[static_cast<std::size_t>(demo - 1)].skill) {
        return {.maxQuestion = chance.between(LOWEST_QUESTION, HIGHEST_QUESTION)};
    }
    const int secondsLeft = chance.between(SLOWEST_FINISH_SECONDS, FASTEST_FINISH_SECONDS);
    return {.score = std::min(secondsLeft * POT_PER_SECOND, Climb::FULL_POT),
            .secondsLeft = secondsLeft,
            .maxQuestion = Climb::QUESTIONS,
            .completed = true};
}

// Avoids repeats by erasing each pick from its own copy of the list. The caller must pass at least
// as many ids as a climb has questions, or the list runs empty first; launch checks this.
std::vector<int> drawQuestions(std::vector<int> ids, Random& chance) {
    std::vector<int> drawn;
    while (drawn.size() < Climb::QUESTIONS) {
        const auto pick = ids.begin() + chance.between(0, static_cast<int>(ids.size()) - 1);
        drawn.push_back(*pick);
        ids.erase(pick);
    }
    return drawn;
}

} // namespace

DemoPlayers::DemoPlayers(Players& players, ChallengeStore& challenges, Referee& referee,
                         const QuestionSet& questions, std::uint64_t seed)
    : players_(players), challenges_(challenges), referee_(referee), questions_(questions), seed_(seed) {}

std::optional<std::string> DemoPlayers::pictureOf(std::string_view facebookId) {
    const auto character = std::ranges::find(CAST, facebookId, &Character::facebookId);
    if (character == CAST.end()) {
        return std::nullopt;
    }
    return fmt::format("images/demo/{}@4x.png", character->picture);
}

// The inviter's record stands for the whole cast, so later calls stop there. Saving in order gives
// the ids that isDemo counts on.
bool DemoPlayers::enrol() {
    return players_.withId(INVITER) || std::ranges::all_of(CAST, [this](const Character& character) {
               return static_cast<bool>(players_.save({.facebookId = std::string(character.facebookId),
                                                       .facebookName = std::string(character.name)}));
           });
}

bool DemoPlayers::answerWaiting(Timestamp now) {
    for (const auto& [state, delay] :
         {std::pair(WaitingOpponent, OPEN_DELAY), {WaitingFriend, FRIEND_DELAY}}) {
        for (const Challenge& challenge : challenges_.inState(state, now - delay.count())) {
            // Dated when the delay ran out, not now: an open challenge waiting since 900 and found
            // at 1000 is answered as of 960.
            if (!answer(challenge, challenge.since + delay.count())) {
                return false;
            }
        }
    }
    return true;
}

bool DemoPlayers::openFor(PlayerId player, int dbVersion, Timestamp now) {
    const auto last = challenges_.lastRandomOf(player);
    if (dbVersion != questions_.version || (last && last->second.player == player)) {
        return true;
    }
    return launch(chanceFor(last ? last->id : 0).between(1, CAST_SIZE), std::nullopt, now);
}

bool DemoPlayers::invite(PlayerId player, Timestamp now) {
    const auto last = challenges_.lastInvitation(INVITER, player);
    // An undecided invitation blocks the next until it expires. One decided, with its time at
    // 100000, blocks until 186400.
    const bool due = !last || last->state == Expired ||
                     (last->decided() && now - last->since >= INVITATION_INTERVAL.count());
    return !due || launch(INVITER, player, now);
}

bool DemoPlayers::launch(PlayerId demo, std::optional<PlayerId> invited, Timestamp now) {
    const std::vector<int> ids = questions_.climbIds();
    if (ids.size() < Climb::QUESTIONS) {
        // Without questions of their own they can still answer.
        return true;
    }
    const auto challenge = referee_.open(demo, questions_.version, invited, now);
    if (!challenge) {
        return false;
    }
    Random chance = chanceFor(challenge->id);
    // Drawn in a statement of its own: climb and questions share one generator, and the order in
    // which arguments are evaluated is not fixed.
    const Climb climb = climbOf(demo, chance);
    return static_cast<bool>(referee_.report(challenge->id, demo, drawQuestions(ids, chance), climb, now));
}

bool DemoPlayers::answer(const Challenge& challenge, Timestamp now) {
    Random chance = chanceFor(challenge.id);
    // An opponent is drawn even when one is named, since value_or evaluates its argument, so the
    // climb gets the same later draws either way.
    const PlayerId player = challenge.second.player.value_or(chance.between(1, CAST_SIZE));
    if (!isDemo(player) || isDemo(*challenge.first.player)) {
        return true;
    }
    return referee_.join(challenge.id, player, challenge.dbVersion, now) &&
           referee_.report(challenge.id, player, challenge.questionIds, climbOf(player, chance), now);
}

Random DemoPlayers::chanceFor(ChallengeId id) const {
    return Random(seed_ ^ Random(static_cast<std::uint64_t>(id)).bits());
}

} // namespace vorbela::server

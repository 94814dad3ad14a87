/*
 * Moves a challenge through its states and decides who won. The first recorded climb leads to a
 * wait, the second to a verdict, and each change of state restarts the time that timeLimit is
 * measured against.
 */
#include "server/Challenge.h"

namespace vorbela::server {
namespace {

/// Far longer than a climb's clock, which can be frozen or left behind a dialog.
constexpr auto TIME_TO_PLAY = 1h;
constexpr auto TIME_TO_ANSWER = 48h;

} // namespace

bool Climb::beats(const Climb& other) const {
    if (score != other.score) {
        return score > other.score;
    }
    // Equal climbs beat each other in neither direction, which record relies on to find a tie.
    // With both pots at 0, question 9 beats question 7 whatever time was left.
    return score > 0 ? secondsLeft > other.secondsLeft : maxQuestion > other.maxQuestion;
}

std::chrono::seconds Challenge::timeLimit(State state) {
    switch (state) {
    case State::FirstPlaying:
    case State::SecondPlaying: return TIME_TO_PLAY;
    case State::WaitingOpponent:
    case State::WaitingFriend: return TIME_TO_ANSWER;
    default: return 0s;
    }
}

std::optional<PlayerId> Challenge::playerOnTurn() const {
    switch (state) {
    case State::FirstPlaying: return first.player;
    case State::SecondPlaying: return second.player;
    default: return std::nullopt;
    }
}

std::optional<PlayerId> Challenge::winner() const {
    switch (state) {
    case State::FirstWon: return first.player;
    case State::SecondWon: return second.player;
    default: return std::nullopt;
    }
}

void Challenge::enter(State next, Timestamp now) {
    state = next;
    since = now;
}

void Challenge::record(const Climb& climb, Timestamp now) {
    // The missing first climb, not the state, tells whose climb this is, so call this only while a
    // player is on turn.
    if (!first.climb) {
        first.climb = climb;
        enter(betweenFriends ? State::WaitingFriend : State::WaitingOpponent, now);
        return;
    }
    second.climb = climb;
    if (first.climb->beats(climb)) {
        enter(State::FirstWon, now);
    } else {
        enter(climb.beats(*first.climb) ? State::SecondWon : State::Tie, now);
    }
}

} // namespace vorbela::server

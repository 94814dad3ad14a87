#pragma once

#include "platform/core/Time.h"
#include "server/Player.h"

#include <vector>

namespace vorbela::server {

using ChallengeId = std::int64_t;

/// How one player did on a challenge's questions.
struct Climb {
    static constexpr int QUESTIONS = 21;
    static constexpr int SECONDS = 250;
    static constexpr int FULL_POT = 100'000;

    int score = 0;
    int secondsLeft = 0;
    int maxQuestion = 0;
    bool completed = false;

    /// The larger pot wins, then the faster climb. Between two empty pots, the higher question.
    bool beats(const Climb& other) const;

    bool operator==(const Climb&) const = default;
};

/// Two players on the same questions, one after the other.
struct Challenge {
    /// Stored by number.
    enum class State {
        FirstPlaying,
        WaitingOpponent,
        WaitingFriend,
        SecondPlaying,
        FirstWon,
        SecondWon,
        Tie,
        Expired
    };

    struct Side {
        std::optional<PlayerId> player;
        std::optional<Climb> climb;
    };

    /// 0 until stored.
    ChallengeId id = 0;
    State state = State::FirstPlaying;
    /// When it entered its state.
    Timestamp since = 0;
    int dbVersion = 0;
    bool betweenFriends = false;
    /// Empty until the first player has reported.
    std::vector<int> questionIds;
    Side first;
    Side second;

    /// How long a challenge may stay in that state. Zero for the states that end it.
    static std::chrono::seconds timeLimit(State state);

    std::optional<PlayerId> playerOnTurn() const;
    std::optional<PlayerId> winner() const;
    bool decided() const { return first.climb && second.climb; }

    void enter(State next, Timestamp now);
    /// Takes the climb of the player on turn, and moves on to the wait or to the verdict.
    void record(const Climb& climb, Timestamp now);
};

} // namespace vorbela::server

#pragma once

#include "play/support/Answers.h"
#include "play/support/Phone.h"

namespace vorbela {

/// A player who knows every answer. It sees only the screen, and acts only by touch.
class Contestant {
public:
    explicit Contestant(Phone& phone);

    /// From the hub until the opponent's pot is known.
    void startSoloMatch() const;
    /// From the challenge hub to the first question, whether first or second to play.
    void startChallenge() const;

    /// Each waits for an open question, and lets no time pass after its tap.
    void answerRight(int times = 1) const;
    void answerWrong(int times = 1) const;
    /// The text of the question, once one is open.
    std::string awaitQuestion() const;

    /// Passes the tie test, or wins a set and spins the wheel. False if the token ends the match.
    bool playRound() const;
    /// Plays rounds until the climb is on offer. False if the match ends first.
    bool outscoreOpponent() const;
    /// Answers nothing until the climb's time is up, and buys no more.
    void runOutOfTime() const;
    /// Closes the message overlay, and waits for the screen to which it leads.
    void acknowledge(SceneId<> next) const;

private:
    using Asked = Answers::Asked;

    std::optional<Asked> openQuestion() const;
    void answer(std::string Asked::*choice, int times) const;
    bool sees(std::string_view words) const { return phone_.find(words).has_value(); }

    Phone& phone_;
    Answers knowledge_;
};

} // namespace vorbela

#pragma once

#include "game/quiz/rules/Quiz.h"

namespace vorbela {

/// The rules of the climb: 21 questions in a row against the clock, and back to the first at every slip.
/// It keeps no time of its own: whoever runs it ticks its two countdowns and takes its steps.
class Climb final : public Quiz {
public:
    static constexpr int PHASE1_SECONDS = 150;
    static constexpr int PHASE2_SECONDS = 100;
    static constexpr int FREEZE_AT_SECONDS = 50;
    static constexpr int EXTRA_SECONDS = 15;
    static constexpr int CLIMB_QUESTION_SECONDS = 10;
    static constexpr int CLIMB_QUESTIONS = SCALATA_LENGTH;
    static constexpr int POT_PER_SECOND = 1000;
    static constexpr int BASE_POT = PHASE2_SECONDS * POT_PER_SECOND;

    /// What the player may buy, once each, instead of losing.
    enum class Offer { Refreeze, ExtraTime };

    /// Takes at least `CLIMB_QUESTIONS` questions. The first one is asked by the first step.
    void start(Questions questions, int pot);

    /// One second of the clock, unless it is frozen or an offer is open.
    void tickClock();

    /// Between two questions. A step that an offer holds up is due again once the offer is accepted.
    bool isStepDue() const { return step_ && !isPaused(); }
    /// Asks the next question, or ends the climb after the last.
    void takeStep();

    bool canFreeze() const;
    void freeze();

    std::optional<Offer> offer() const { return offer_; }
    void acceptOffer();
    /// Ends the climb with nothing won.
    void giveUp();

    /// In the first phase the pot stands still.
    bool isFirstPhase() const { return totalCountdown_ > PHASE2_SECONDS; }
    bool isFrozen() const { return frozen_; }
    bool isOver() const { return over_; }
    /// The last question has been answered right. The clock may yet take the pot away.
    bool success() const { return currentQuestionIndex_ > CLIMB_QUESTIONS; }

    int totalCountdown() const { return totalCountdown_; }
    int currentMontepremi() const { return currentMontepremi_; }
    /// From 1, and one past the last after a success.
    int currentQuestionIndex() const { return currentQuestionIndex_; }
    /// The furthest question reached by moving on: 0 until the first is answered right.
    int maxProgressIndex() const { return maxProgressIndex_; }

private:
    enum class Step { Ask, Advance, Restart, Succeed };

    bool isPaused() const override { return offer_ || over_; }
    void score(bool right) override;
    void replace(Question replacement) override;

    bool isClockRunning() const { return totalCountdown_ > 0 && !frozen_ && !isPaused(); }
    void setClock(int seconds);
    void offerOrEnd(Offer offer, bool used);
    Question& current() { return questions_[static_cast<std::size_t>(currentQuestionIndex_ - 1)]; }

    Questions questions_;
    int totalCountdown_ = 0;
    int currentMontepremi_ = 0;
    int currentQuestionIndex_ = 0;
    int maxProgressIndex_ = 0;
    std::optional<Step> step_;
    std::optional<Offer> offer_;
    bool frozen_ = false;
    bool refreezeUsed_ = false;
    bool additionalTimeUsed_ = false;
    bool over_ = false;
};

} // namespace vorbela

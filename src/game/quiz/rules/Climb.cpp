/*
 * Turns answers and clock ticks into a pending step or an open offer. An answer only records the
 * step; takeStep later moves the index and asks again. An open offer holds up clock, question and
 * step alike until acceptOffer or giveUp clears it.
 */
#include "game/quiz/rules/Climb.h"

#include <algorithm>
#include <utility>

namespace vorbela {

void Climb::start(Questions questions, int pot) {
    questions_ = std::move(questions);
    totalCountdown_ = PHASE1_SECONDS + PHASE2_SECONDS;
    // A pot of 20'000 stands at 120'000 through the first phase; from 100 seconds on, setClock
    // replaces it by the worth of the seconds left.
    currentMontepremi_ = pot + BASE_POT;
    currentQuestionIndex_ = 1;
    step_ = Step::Ask;
}

void Climb::tickClock() {
    if (!isClockRunning()) {
        return;
    }
    setClock(totalCountdown_ - 1);
    if (totalCountdown_ == 0) {
        offerOrEnd(Offer::ExtraTime, additionalTimeUsed_);
    }
}

void Climb::takeStep() {
    if (!isStepDue()) {
        return;
    }
    // The step is cleared before it acts. Succeed returns early because the index is then 22, past
    // the last question.
    switch (*std::exchange(step_, std::nullopt)) {
    case Step::Ask: break;
    case Step::Advance: maxProgressIndex_ = std::max(maxProgressIndex_, ++currentQuestionIndex_); break;
    case Step::Restart: currentQuestionIndex_ = 1; break;
    case Step::Succeed: over_ = true; return;
    }
    ask(current(), CLIMB_QUESTION_SECONDS);
}

bool Climb::canFreeze() const {
    return isClockRunning() && totalCountdown_ <= FREEZE_AT_SECONDS;
}

void Climb::freeze() {
    frozen_ = frozen_ || canFreeze();
}

void Climb::acceptOffer() {
    const auto accepted = std::exchange(offer_, std::nullopt);
    if (accepted == Offer::Refreeze) {
        refreezeUsed_ = true;
    } else if (accepted == Offer::ExtraTime) {
        additionalTimeUsed_ = true;
        setClock(EXTRA_SECONDS);
    }
}

void Climb::giveUp() {
    // A climb that is already over keeps its pot.
    if (!over_) {
        over_ = true;
        offer_.reset();
        currentMontepremi_ = 0;
    }
}

void Climb::score(bool right) {
    if (!right) {
        step_ = Step::Restart;
        // The restart stays pending, so it follows once the refreeze is accepted; a second slip
        // while frozen ends the climb.
        if (frozen_) {
            offerOrEnd(Offer::Refreeze, refreezeUsed_);
        }
    } else if (currentQuestionIndex_ < CLIMB_QUESTIONS) {
        step_ = Step::Advance;
    } else {
        ++currentQuestionIndex_;
        step_ = Step::Succeed;
    }
}

void Climb::replace(Question replacement) {
    current() = std::move(replacement);
    step_ = Step::Ask;
}

void Climb::setClock(int seconds) {
    totalCountdown_ = seconds;
    if (!isFirstPhase()) {
        currentMontepremi_ = seconds * POT_PER_SECOND;
    }
}

void Climb::offerOrEnd(Offer offer, bool used) {
    if (used) {
        giveUp();
    } else {
        offer_ = offer;
    }
}

} // namespace vorbela

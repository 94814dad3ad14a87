/*
 * Drives a climb from its first question to the event that reports its score. Two timers push it
 * on, one for the total clock and one for the pause between questions, while the Quizmaster counts
 * the time of each question. After every tick, reply and step, interrupted asks the rules whether
 * the climb is over or an offer is due, and nothing further is scheduled if so. An offer halts all
 * the timers until answerOffer either resumes play or ends the climb.
 */
#include "game/quiz/ScalataManager.h"

#include "managers/GameManager.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/presentation/SoundManager.h"
#include "managers/quiz/QuestionsManager.h"
#include "managers/services/Usage.h"

#include <fmt/format.h>

namespace vorbela {
namespace {

constexpr Duration FIRST_QUESTION_DELAY = 100ms;

// `usage` is only the beginning of a name: "scalata_refreeze" is reported as
// "scalata_refreezeAsked", then with "Accepted" or "Refused".
struct OfferTerms {
    const char* usage;
    int cost;
    const char* question;
    const char* tooFewCoins;
};

OfferTerms termsOf(Climb::Offer offer) {
    if (offer == Climb::Offer::Refreeze) {
        return {"scalata_refreeze", GameManager::COINS_HELP_REFREEZE,
                "Vuoi provare a ricongelare il montepremi per provare a vincere?",
                "Non hai abbastanza monete per ricongelare!"};
    }
    return {"scalata_additionalTime", GameManager::COINS_HELP_ADDITIONALTIME,
            "Vuoi ottenere secondi aggiuntivi per provare a vincere?",
            "Non hai abbastanza monete per ottenere tempo aggiuntivo!"};
}

} // namespace

// Members are built in the order the header declares them, and that order matters: the board needs
// scope_ for its callback, and the Quizmaster keeps references to climb_ and to the board's
// panels.
ScalataManager::ScalataManager(const QuizLinks& links, Node& parent)
    : links_(links),
      scope_(links.runtime),
      board_(parent.add<ClimbView>(links.kit, scope_.bind([this] { setFrozen(); }))),
      quizmaster_(links, {.quiz = climb_,
                          .panel = board_->question(),
                          .cards = board_->helpcards(),
                          .usagePrefix = "scalata",
                          .drawReplacement = [this] { return links_.questions.fetchScalataSingleQuestion(); },
                          .onClosed = [this](Quiz::Reply reply) { onQuestionClosed(reply); }}) {}

void ScalataManager::start(Questions questions, int pot) {
    links_.usage.report("startScalataManager", "montepremi", pot);
    climb_.start(std::move(questions), pot);
    links_.sound.stopMusic();
    startTotalTimer();
    stepTimer_ = scope_.after(FIRST_QUESTION_DELAY, [this] { takeStep(); });
}

void ScalataManager::clear() {
    // end clears too, so a later call by the owner does nothing. The flag is not set back, which
    // makes a manager good for one climb.
    if (std::exchange(cleared_, true)) {
        return;
    }
    scope_.clear();
    quizmaster_.clear();
    board_->halt();
    links_.sound.stopMusic();
}

void ScalataManager::startTotalTimer() {
    board_->showClock(climb_);
    totalTimer_ = scope_.every(1s, [this] { updateTotalTimer(); });
    links_.sound.playGameMusic();
}

void ScalataManager::stopTotalTimer() {
    totalTimer_.cancel();
    links_.sound.stopMusic();
}

void ScalataManager::updateTotalTimer() {
    climb_.tickClock();
    board_->showClock(climb_);
    // Equality makes the offer on the tick that reaches this number, not on each one after it.
    if (climb_.totalCountdown() == Climb::FREEZE_AT_SECONDS) {
        board_->offerFreeze();
    }
    interrupted();
}

void ScalataManager::setFrozen() {
    if (!climb_.canFreeze()) {
        return;
    }
    links_.objectives.updateCounter(Counter::UsedFreeze);
    climb_.freeze();
    stopTotalTimer();
    board_->showFrozen();
}

void ScalataManager::onQuestionClosed(Quiz::Reply reply) {
    // Success is tested before the reply, since the answer that wins the climb would otherwise get
    // the ordinary sound. Progress is shown here because no further step will do it.
    if (climb_.success()) {
        links_.sound.playSoundEffect(EVENT_HAPPYMOMENT);
        board_->showProgress(climb_);
    } else if (reply == Quiz::Reply::Right) {
        links_.sound.playSoundEffect(EVENT_CORRECTANSWER);
    } else if (reply == Quiz::Reply::Wrong) {
        links_.sound.playSoundEffect(EVENT_WRONGANSWER);
    }
    if (!interrupted()) {
        stepTimer_ = scope_.after(QUIZ_STEP_DELAY, [this] { takeStep(); });
    }
}

void ScalataManager::takeStep() {
    climb_.takeStep();
    // The step itself can end the climb or bring up an offer, and then there is no question to
    // show.
    if (!interrupted()) {
        quizmaster_.showQuestion();
        board_->showProgress(climb_);
    }
}

bool ScalataManager::interrupted() {
    if (climb_.isOver()) {
        end();
    } else if (const auto offer = climb_.offer()) {
        ask(*offer);
    } else {
        return false;
    }
    return true;
}

void ScalataManager::ask(Climb::Offer offer) {
    stopTotalTimer();
    stepTimer_.cancel();
    quizmaster_.pause();

    const OfferTerms terms = termsOf(offer);
    links_.usage.report(fmt::format("{}Asked", terms.usage));
    // Button 0 is "OK"; any other result counts as a refusal.
    links_.dialogs.show(
        {"Hai perso", fmt::format("{} ({} monete)", terms.question, terms.cost), {"OK", "NO"}},
        scope_.bind([this, offer](int button) { answerOffer(offer, button == 0); }));
}

void ScalataManager::answerOffer(Climb::Offer offer, bool accepted) {
    const OfferTerms terms = termsOf(offer);
    // Coins are taken only after a yes. Too few of them end the climb just as a no does, but only
    // a real no is reported as refused.
    if (!accepted || !links_.spend(terms.cost, terms.tooFewCoins)) {
        if (!accepted) {
            links_.usage.report(fmt::format("{}Refused", terms.usage));
        }
        climb_.giveUp();
        end();
        return;
    }

    links_.usage.report(fmt::format("{}Accepted", terms.usage));
    climb_.acceptOffer();
    // After a refreeze the total clock stays stopped; only additional time sets it going again.
    if (offer == Climb::Offer::Refreeze) {
        links_.objectives.updateCounter(Counter::UsedReFreeze);
    } else {
        startTotalTimer();
    }
    // ask cancelled the pause between questions, so a step that was due is taken at once.
    // Otherwise a question is still open and continues from where it was paused.
    if (climb_.isStepDue()) {
        takeStep();
    } else {
        quizmaster_.resume();
    }
}

void ScalataManager::end() {
    // Everything is stopped before listeners hear of the ending. The score can still be read, as
    // clear leaves climb_ alone.
    clear();
    links_.runtime.events().raise(ScalataEvent{.score = {.montepremi = climb_.currentMontepremi(),
                                                         .maxQuestion = climb_.maxProgressIndex(),
                                                         .secondsLeft = climb_.totalCountdown()},
                                               .success = climb_.success()});
}

} // namespace vorbela

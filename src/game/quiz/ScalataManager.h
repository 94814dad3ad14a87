#pragma once

#include "game/quiz/Quizmaster.h"
#include "game/quiz/rules/Climb.h"
#include "game/quiz/views/ClimbView.h"
#include "managers/quiz/ChallengesManager.h"

namespace vorbela {

/// Raised on the event bus once, when a climb has ended by itself and its manager is already cleared.
struct ScalataEvent {
    ChallengeScore score;
    /// The last question was answered right.
    bool success = false;
};

/// Runs one climb: gives its rules their time, shows them, and takes the coins for what the player buys.
class ScalataManager {
public:
    /// The board stands idle in `parent` until `start`, and goes with the manager.
    ScalataManager(const QuizLinks& links, Node& parent);
    ~ScalataManager() { board_.remove(); }

    /// Takes at least `Climb::CLIMB_QUESTIONS` questions.
    void start(Questions questions, int pot);
    /// Stops the climb for good, without an event.
    void clear();

private:
    void startTotalTimer();
    void stopTotalTimer();
    void updateTotalTimer();
    void setFrozen();

    void onQuestionClosed(Quiz::Reply reply);
    void takeStep();
    /// Acts on an ending or an offer that the rules have come to. False when the climb simply goes on.
    bool interrupted();
    void ask(Climb::Offer offer);
    void answerOffer(Climb::Offer offer, bool accepted);
    void end();

    QuizLinks links_;
    Climb climb_;
    Scope scope_;
    NodeRef<ClimbView> board_;
    Quizmaster quizmaster_;
    Timer totalTimer_;
    Timer stepTimer_;
    bool cleared_ = false;
};

} // namespace vorbela

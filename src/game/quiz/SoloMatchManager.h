#pragma once

#include "game/quiz/ScalataManager.h"
#include "game/quiz/rules/SoloMatch.h"
#include "game/quiz/views/SoloView.h"

namespace vorbela {

/// Runs one solo match, from the life that it costs to the message that ends it and leads to the hub.
class SoloMatchManager {
public:
    /// Draws the opponent's pot and the order of the tokens. What the match puts into `parent` goes with the
    /// manager.
    SoloMatchManager(const QuizLinks& links, Node& parent);
    ~SoloMatchManager() { board_.remove(); }

    void start();
    /// Stops the match for good, without counting it.
    void clear();

private:
    void showOpponentMontepremi();
    void showGameButtons() { board_->showGameButtons(match_.canClimb()); }

    void goToQuestions();
    void showQuestion();
    Questions drawReplacement();
    void onQuestionClosed(Quiz::Reply reply);
    void afterQuestion();

    void showTarvolinaro();
    void onSpin();
    void addToPlayerMontepremi();
    void takeToken();

    void goToScalata();
    void onEndScalata(const ChallengeScore& score);
    /// Returns the coins.
    int payClimb(const ChallengeScore& score);
    void showGameOver();
    void finish(AlertParams outcome);

    QuizLinks links_;
    Node& parent_;
    SoloMatch match_;
    Scope scope_;
    NodeRef<SoloView> board_;
    std::optional<Quizmaster> quizmaster_;
    std::optional<ScalataManager> scalataManager_;
    /// The life is taken only when there are questions to play, and given back if the first set cannot be
    /// drawn after all.
    bool lifeSpent_ = false;
    bool playedASet_ = false;
};

} // namespace vorbela

#pragma once

#include "game/quiz/QuizLinks.h"
#include "game/quiz/rules/Quiz.h"
#include "ui/widgets/HelpCardPanel.h"
#include "ui/widgets/QuestionPanel.h"

namespace vorbela {

/// The pause in which the player sees how a question went, before whatever follows it.
inline constexpr Duration QUIZ_STEP_DELAY = 500ms;
/// Why the help that changes the question was not given, and so not paid for.
inline constexpr const char* NO_REPLACEMENT_MESSAGE =
    "Nessun'altra domanda disponibile: l'aiuto non ti costa nulla";

/// Puts the open question of a quiz to the player: counts its seconds, takes its answer and sells the helps.
class Quizmaster {
public:
    struct Options {
        Quiz& quiz;
        QuestionPanel& panel;
        HelpCardPanel& cards;
        /// Begins the names under which helps are reported.
        std::string usagePrefix;
        /// For the help that changes the question: empty when none can be drawn.
        std::function<Questions()> drawReplacement;
        /// Once for each question, when the quiz has taken note and the panel shows it.
        std::function<void(Quiz::Reply)> onClosed;
    };

    /// Listens to answers and help cards from now until `clear`.
    Quizmaster(const QuizLinks& links, Options options);

    /// Shows the question that the quiz has just asked, and starts its time.
    void showQuestion();
    void pause();
    void resume();
    void clear();

private:
    void checkAnswer(int index);
    void updateQuestionTimer();
    void close(std::optional<Quiz::Reply> reply);

    void onHelpCardTap(VROHelp help);
    void addSeconds();

    QuizLinks links_;
    Options options_;
    /// What the question began with.
    int questionSeconds_ = 0;
    Scope scope_;
    Timer questionTimer_;
};

} // namespace vorbela

#pragma once

#include "managers/quiz/Question.h"
#include "ui/widgets/AnswerButton.h"

namespace vorbela {

/// A question with its time bar and its answers, laid out across the width of the screen. It only shows and
/// reports: after one answer the others still take taps. Times are whole seconds.
class QuestionPanel : public Group {
public:
    /// It starts empty, with a full bar, and never has more than `answerCount` buttons.
    QuestionPanel(Runtime& runtime, Kit kit, int answerCount, int duration);

    /// Starts the bar and lets the answers take taps.
    void setQuestion(const Question& question, int duration);
    /// With the whole duration remaining, the bar starts running again; a running bar keeps its own course.
    void updateTimer(int remaining, std::optional<int> duration = {});
    void setDuration(int seconds) { duration_ = seconds; }
    void stopTimer() { barAnimation_.cancel(); }
    void pauseTimer() { barAnimation_.pause(); }
    void resumeTimer() { barAnimation_.resume(); }
    /// Stops the bar and the answers.
    void clear();

    /// From 1.
    AnswerButton& answer(int index) const { return *answers_.at(static_cast<std::size_t>(index - 1)); }

private:
    void placeAnswers(std::size_t count);

    int duration_;
    Node* timebar_ = nullptr;
    Text* theme_ = nullptr;
    Text* question_ = nullptr;
    Text* secondsLeft_ = nullptr;
    std::vector<AnswerButton*> answers_;
    Transition barAnimation_;
};

} // namespace vorbela

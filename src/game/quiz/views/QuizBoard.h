#pragma once

#include "ui/widgets/HelpCardPanel.h"
#include "ui/widgets/QuestionPanel.h"

namespace vorbela {

/// What the views of both ways of playing have: the question, and the help cards at the window's right edge.
class QuizBoard : public Group {
public:
    QuestionPanel& question() const { return question_; }
    HelpCardPanel& helpcards() const { return helpcards_; }

protected:
    struct Layout {
        int answerCount;
        int questionSeconds;
        /// Moves the question out of the way of the cards.
        Vec2 shift;
    };

    QuizBoard(Runtime& runtime, Kit kit, const Layout& layout);

private:
    QuestionPanel& question_;
    HelpCardPanel& helpcards_;
};

} // namespace vorbela

/*
 * Builds the question panel at the layout's shift and pins the help cards half their width inside
 * the right edge.
 */
#include "game/quiz/views/QuizBoard.h"

#include "ui/Backdrop.h"

namespace vorbela {

QuizBoard::QuizBoard(Runtime& runtime, Kit kit, const Layout& layout)
    : Group(runtime),
      question_(addAt<QuestionPanel>(layout.shift, kit, layout.answerCount, layout.questionSeconds)),
      helpcards_(add<HelpCardPanel>(kit)) {
    pin(helpcards_, anchors::RIGHT, {-HelpCardPanel::WIDTH / 2, 0});
}

} // namespace vorbela

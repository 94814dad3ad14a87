/*
 * Shows an answer, with its verdict as a sprite frame, and reports a tap as an event.
 */
#include "ui/widgets/AnswerButton.h"

namespace vorbela {
namespace {

// The values are frame numbers of the status sprite, so they start at 1 and must keep its order.
enum Look { NEUTRAL = 1, RIGHT, WRONG };

} // namespace

AnswerButton::AnswerButton(Runtime& runtime, Kit kit, int index, std::string_view answer)
    : Group(runtime),
      index_(index),
      status_(kit.sprites.newSprite(*this, "game", {.start = 1, .count = 3})),
      label_(addAt<Text>(
          {0, -5}, answer,
          TextStyle{.font = SYSTEM_FONT_BOLD, .size = 14, .width = 170, .maxHeight = 34, .embossed = true})) {
}

void AnswerButton::setRisposta(std::string_view answer) {
    label_.setText(answer);
    status_.setFrame(NEUTRAL);
    onTap = [this] { tap(); };
}

void AnswerButton::setGiusta(bool right) {
    status_.setFrame(right ? RIGHT : WRONG);
}

void AnswerButton::tap() {
    // Disarms first, so that a `setRisposta` made in response to the event stays armed.
    clear();
    runtime().events().raise(QuestionEvent{index_});
}

} // namespace vorbela

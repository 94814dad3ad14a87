#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// Raised on the event bus when an answer is tapped.
struct QuestionEvent {
    /// Its position among the question's answers, from 1.
    int index = 1;
};

/// One answer. It reports at most one tap for each `setRisposta`.
class AnswerButton : public Group {
public:
    AnswerButton(Runtime& runtime, Kit kit, int index, std::string_view answer = {});

    void setRisposta(std::string_view answer);
    void setGiusta(bool right);
    void tap();
    /// Takes no more taps.
    void clear() { onTap = nullptr; }

private:
    int index_;
    Sprite& status_;
    Text& label_;
};

} // namespace vorbela

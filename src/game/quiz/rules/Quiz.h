#pragma once

#include "managers/quiz/Question.h"

namespace vorbela {

/// What both ways of playing share: a question that is open from its asking until its first answer, its
/// time-out or its replacement. While none is open, none of these operations changes anything.
class Quiz {
public:
    /// How a question closed.
    enum class Reply { Right, Wrong, TimedOut, Replaced };

    static constexpr int HELP_SECONDS = 5;

    bool isOpen() const { return open_ && !isPaused(); }
    /// The question that was asked last.
    const Question& question() const { return question_; }
    int questionCountdown() const { return questionCountdown_; }

    /// `index` counts from 1.
    std::optional<Reply> answer(int index);
    /// One second of the question's time.
    std::optional<Reply> tickQuestion();
    void addHelpSeconds();
    std::optional<Reply> changeQuestion(Question replacement);

protected:
    ~Quiz() = default;

    void ask(Question question, int seconds);

private:
    virtual bool isPaused() const { return false; }
    virtual void score(bool right) = 0;
    virtual void replace(Question replacement) = 0;

    Reply close(Reply reply);

    Question question_;
    int questionCountdown_ = 0;
    bool open_ = false;
};

} // namespace vorbela

/*
 * Holds the life of one question, while the derived rules decide through score and replace what
 * its end means. Each operation first checks isOpen, so a late answer or tick changes nothing.
 */
#include "game/quiz/rules/Quiz.h"

#include <utility>

namespace vorbela {

std::optional<Quiz::Reply> Quiz::answer(int index) {
    if (!isOpen()) {
        return std::nullopt;
    }
    return close(index == question_.indiceGiusta ? Reply::Right : Reply::Wrong);
}

std::optional<Quiz::Reply> Quiz::tickQuestion() {
    // A closed question's countdown stays put; one asked with 10 seconds and no help times out on
    // the tenth tick.
    if (!isOpen() || --questionCountdown_ > 0) {
        return std::nullopt;
    }
    return close(Reply::TimedOut);
}

void Quiz::addHelpSeconds() {
    if (isOpen()) {
        questionCountdown_ += HELP_SECONDS;
    }
}

std::optional<Quiz::Reply> Quiz::changeQuestion(Question replacement) {
    if (!isOpen()) {
        return std::nullopt;
    }
    // This bypasses close, so the change is not scored as an answer.
    open_ = false;
    replace(std::move(replacement));
    return Reply::Replaced;
}

void Quiz::ask(Question question, int seconds) {
    question_ = std::move(question);
    questionCountdown_ = seconds;
    open_ = true;
}

Quiz::Reply Quiz::close(Reply reply) {
    open_ = false;
    score(reply == Reply::Right);
    return reply;
}

} // namespace vorbela

/*
 * Runs one question at a time between the quiz rules and the panel. An answer, a tick of the
 * one-second timer or a bought help each goes to the quiz, and once the quiz gives a reply, close
 * stops the timer and hands that reply to the owner. The owner then decides when to call
 * showQuestion again.
 */
#include "game/quiz/Quizmaster.h"

#include "managers/objectives/ObjectivesManager.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/Usage.h"

#include <fmt/format.h>

namespace vorbela {
namespace {

/// Under which names the use of a help is recorded.
struct HelpRecord {
    const char* usage;
    Counter counter;
};

HelpRecord recordOf(VROHelp help) {
    switch (help) {
    case VROHelp::AnswerForMe: return {"answerforme", Counter::UsedHelpAnswerForMe};
    case VROHelp::FiveSecs: return {"fiveSecs", Counter::UsedHelp5MoreSeconds};
    case VROHelp::ChangeQuestion: break;
    }
    return {"changequestion", Counter::UsedHelpChangeQuestion};
}

} // namespace

Quizmaster::Quizmaster(const QuizLinks& links, Options options)
    : links_(links), options_(std::move(options)), scope_(links.runtime) {
    scope_.listen<QuestionEvent>([this](const QuestionEvent& event) { checkAnswer(event.index); });
    scope_.listen<HelpEvent>([this](const HelpEvent& event) { onHelpCardTap(event.helpType); });
}

void Quizmaster::showQuestion() {
    // Kept as the starting length, which addSeconds compares with later.
    questionSeconds_ = options_.quiz.questionCountdown();
    options_.panel.setQuestion(options_.quiz.question(), questionSeconds_);
    options_.cards.setEnabled(true);
    // A timer left from an earlier question would count the seconds twice.
    questionTimer_.cancel();
    questionTimer_ = scope_.every(1s, [this] { updateQuestionTimer(); });
}

void Quizmaster::pause() {
    questionTimer_.pause();
    options_.panel.pauseTimer();
}

void Quizmaster::resume() {
    questionTimer_.resume();
    options_.panel.resumeTimer();
}

void Quizmaster::clear() {
    scope_.clear();
    options_.panel.clear();
    options_.cards.clear();
}

void Quizmaster::checkAnswer(int index) {
    const auto reply = options_.quiz.answer(index);
    // Without a reply the answer did not count, and close does nothing either.
    if (reply) {
        options_.panel.answer(index).setGiusta(reply == Quiz::Reply::Right);
    }
    close(reply);
}

void Quizmaster::updateQuestionTimer() {
    const auto reply = options_.quiz.tickQuestion();
    // The new count is shown before close, which may clear the panel.
    options_.panel.updateTimer(options_.quiz.questionCountdown());
    close(reply);
}

void Quizmaster::close(std::optional<Quiz::Reply> reply) {
    if (reply) {
        questionTimer_.cancel();
        options_.panel.clear();
        // Comes last, because the owner may clear this object or begin the next step from here.
        options_.onClosed(*reply);
    }
}

void Quizmaster::onHelpCardTap(VROHelp help) {
    if (!options_.quiz.isOpen()) {
        return;
    }
    // The cards come back on with the next question, or in addSeconds when this one goes on.
    options_.cards.setEnabled(false);
    if (!links_.canSpend(costOf(help), "Monete insufficienti per questo aiuto")) {
        return;
    }
    // Paid for only once it can be given.
    std::optional<Question> replacement;
    if (help == VROHelp::ChangeQuestion) {
        Questions drawn = options_.drawReplacement();
        if (drawn.empty()) {
            links_.toast(NO_REPLACEMENT_MESSAGE);
            return;
        }
        replacement = std::move(drawn.front());
    }
    links_.data.decreaseCoins(costOf(help));
    options_.cards.card(help).used = true;
    const HelpRecord record = recordOf(help);
    links_.usage.report(fmt::format("{}_helpUsed_{}", options_.usagePrefix, record.usage));
    links_.objectives.updateCounter(record.counter);
    links_.objectives.updateCounter(Counter::UsedHelps);

    switch (help) {
    // The right index takes the same path as a tap by the player, so panel, timer and owner see an
    // ordinary answer.
    case VROHelp::AnswerForMe: checkAnswer(options_.quiz.question().indiceGiusta); break;
    case VROHelp::FiveSecs: addSeconds(); break;
    case VROHelp::ChangeQuestion: close(options_.quiz.changeQuestion(*std::move(replacement))); break;
    }
    links_.toast(fmt::format("Un aiuto per te al costo di {} monete!", costOf(help)));
}

void Quizmaster::addSeconds() {
    options_.quiz.addHelpSeconds();
    const int seconds = options_.quiz.questionCountdown();
    // The second value is never below the seconds left: a question that began with 20 passes 20
    // when 12 remain, but 23 when 23 remain.
    options_.panel.updateTimer(seconds, std::max(questionSeconds_, seconds));
    options_.cards.setEnabled(true);
}

} // namespace vorbela

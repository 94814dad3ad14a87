/*
 * Shows one question at a time on a fixed set of widgets made in the constructor. setQuestion()
 * clears the previous question, restarts the timer, fills as many buttons as there are answers and
 * hides the rest. The bar runs on its own tween, while the seconds change only when updateTimer()
 * is called, so the owner has to keep calling it.
 */
#include "ui/widgets/QuestionPanel.h"

#include "platform/display/Shapes.h"
#include "ui/Theme.h"

#include <algorithm>
#include <span>

namespace vorbela {
namespace {

constexpr Rect BODY = Rect::around({SCREEN_CENTER.x, 60}, {360, 100});
constexpr Rect BAR{BODY.x, BODY.bottom() - 11, BODY.width, 10};
constexpr float TEXT_WIDTH = 320;

/// From the middle of the screen's width. The first answer stands on the right.
std::span<const Vec2> answerPlaces(std::size_t count) {
    static constexpr std::array<Vec2, 2> TWO{{{100, 158}, {-100, 158}}};
    static constexpr std::array<Vec2, 3> THREE{{{100, 140}, {0, 210}, {-100, 140}}};
    static constexpr std::array<Vec2, 4> FOUR{{{110, 140}, {95, 210}, {-95, 210}, {-110, 140}}};
    // A single answer takes the first place of the pair, on the right. FOUR serves every count
    // above three, so there must not be more than four buttons.
    if (count <= TWO.size()) {
        return TWO;
    }
    return count == THREE.size() ? std::span<const Vec2>(THREE) : FOUR;
}

} // namespace

QuestionPanel::QuestionPanel(Runtime& runtime, Kit kit, int answerCount, int duration)
    : Group(runtime), duration_(duration) {
    kit.sprites.newImageRect(*this, "game", "question_body", {BODY.center(), BODY.size()});
    timebar_ = &addAt<Rectangle>(BAR.topLeft(), BAR.size(), theme::YELLOW);
    // Held at its left edge, the bar shortens from the right when its width changes.
    timebar_->anchor = anchors::TOP_LEFT;

    theme_ = &addAt<Text>(
        {BODY.center().x, -22}, "",
        TextStyle{.font = SYSTEM_FONT_BOLD, .size = 16, .width = TEXT_WIDTH, .overflow = Overflow::Shrink});
    question_ =
        &addAt<Text>({BODY.center().x, 54}, "", TextStyle{.size = 15, .width = TEXT_WIDTH, .maxHeight = 80});
    secondsLeft_ =
        &addAt<Text>({BAR.right() - 5, BAR.bottom() - 5}, std::to_string(duration),
                     TextStyle{.font = SYSTEM_FONT_BOLD, .size = 12, .outline = {1.2F, theme::INK}});
    secondsLeft_->anchor = anchors::RIGHT;

    for (int index = 1; index <= std::min(answerCount, Question::MAX_ANSWERS); ++index) {
        answers_.push_back(&add<AnswerButton>(kit, index));
    }
    placeAnswers(answers_.size());
}

void QuestionPanel::setQuestion(const Question& question, int duration) {
    clear();
    // The same number twice means that the whole time remains, which starts the bar.
    updateTimer(duration, duration);
    theme_->setText(question.tema.value_or(""));
    question_->setText(question.testoDomanda);
    // Answers beyond the number of buttons are dropped.
    const std::size_t count = std::min(question.risposte.size(), answers_.size());
    for (std::size_t i = 0; i < count; ++i) {
        answers_[i]->setRisposta(question.risposte[i]);
    }
    placeAnswers(count);
}

void QuestionPanel::updateTimer(int remaining, std::optional<int> duration) {
    duration_ = duration.value_or(duration_);
    secondsLeft_->setText(std::to_string(remaining));
    // With 5 of 20 seconds left, the bar is a quarter of its 360, so 90. The lower limit of 1
    // prevents a division by zero.
    timebar_->size.x = BAR.width * static_cast<float>(remaining) / static_cast<float>(std::max(duration_, 1));
    if (remaining == duration_) {
        // The old tween must end first, or two of them would write the same width.
        stopTimer();
        barAnimation_ = tween([this](float gone) { timebar_->size.x = BAR.width * (1 - gone); },
                              {.time = duration_ * 1s});
    }
}

// The theme, the question and the seconds keep their last text.
void QuestionPanel::clear() {
    for (AnswerButton* button : answers_) {
        button->clear();
    }
    stopTimer();
}

// Goes through all the buttons, not just the first `count`, so that those left from a longer
// question are hidden.
void QuestionPanel::placeAnswers(std::size_t count) {
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        answers_[i]->visible = i < count;
        if (i < count) {
            answers_[i]->position = Vec2{SCREEN_CENTER.x, 0} + answerPlaces(count)[i];
        }
    }
}

} // namespace vorbela

/*
 * Moves the match between its stages: beginRound opens a round, askNext and the scored answers
 * play it, and takeToken settles a won set. The size of answers_ doubles as the index of the
 * question at hand, so the two lists must stay in step.
 */
#include "game/quiz/rules/SoloMatch.h"

#include "utilities/utils.h"

#include <algorithm>
#include <array>

namespace vorbela {
namespace {

/// In thousands of euros.
constexpr std::array OPPONENT_POTS{30, 45, 45, 50, 50, 50, 75, 75, 75, 75, 100, 100, 150, 150};

struct TokenStock {
    int value;
    std::size_t count;
};

// 52 tokens in all: four are negative and end the match, five are ties.
constexpr TokenStock TOKEN_VALUES[] = {
    {1'000, 2},  {10'000, 5}, {15'000, 5},  {20'000, 5}, {25'000, 5}, {30'000, 5}, {40'000, 5},
    {50'000, 5}, {75'000, 5}, {150'000, 1}, {-2, 3},     {0, 5},      {-1, 1},
};

int drawOpponentPot(Random& random) {
    // Repeated entries weigh the draw: 75 stands four times among 14, so it has 4 chances in 14.
    const int position = random.between(1, static_cast<int>(OPPONENT_POTS.size()));
    return OPPONENT_POTS[static_cast<std::size_t>(position - 1)] * 1000;
}

} // namespace

SoloMatch::SoloMatch(Random& random) : opponentMontepremi_(drawOpponentPot(random)) {
    for (const auto& [value, count] : TOKEN_VALUES) {
        sequenzaTarvolini_.insert(sequenzaTarvolini_.end(), count, {value});
    }
    utils::shuffle(sequenzaTarvolini_, random);
}

bool SoloMatch::beginRound(Questions questions) {
    if (stage_ != Stage::Choosing || questions.size() < roundLength()) {
        return false;
    }
    stage_ = Stage::Round;
    questions_ = std::move(questions);
    answers_.clear();
    return true;
}

void SoloMatch::askNext() {
    if (stage_ == Stage::Round && !isOpen()) {
        ask(questions_[answers_.size()], ROUND_QUESTION_SECONDS);
    }
}

void SoloMatch::takeToken() {
    if (stage_ != Stage::Wheel) {
        return;
    }
    const Tarvolino token = nextToken();
    sequenzaTarvolini_.pop_back();
    stage_ = Stage::Choosing;
    if (token.isMoney()) {
        playerMontepremi_ += token.value;
    } else if (token.isTie()) {
        doPariglia_ = true;
        // The pot is set level even if it was greater, so canClimb stays false until a money token
        // adds to it.
        playerMontepremi_ = opponentMontepremi_;
    } else {
        stage_ = Stage::Lost;
    }
}

// Three right or two wrong answers decide a set, so the fourth answer at the latest ends it. A tie
// test is decided by its one answer.
void SoloMatch::score(bool right) {
    answers_.push_back(right);
    if (std::exchange(doPariglia_, false)) {
        stage_ = right ? Stage::Choosing : Stage::Lost;
    } else if (std::ranges::count(answers_, true) >= RIGHT_ANSWERS_TO_WIN) {
        stage_ = Stage::Wheel;
    } else if (std::ranges::count(answers_, false) >= WRONG_ANSWERS_TO_LOSE) {
        stage_ = Stage::Lost;
    }
}

void SoloMatch::replace(Question replacement) {
    // The next question slides into the open place and the replacement waits at the end: with one
    // answer given, A B C D becomes A C D X.
    questions_.erase(questions_.begin() + std::ssize(answers_));
    questions_.push_back(std::move(replacement));
}

} // namespace vorbela

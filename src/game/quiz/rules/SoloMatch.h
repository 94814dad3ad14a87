#pragma once

#include "game/quiz/rules/Quiz.h"
#include "platform/core/Random.h"

namespace vorbela {

/// One token of the wheel: money above 0, the tie at 0, and the end of the match below.
struct Tarvolino {
    int value = 0;

    bool isMoney() const { return value > 0; }
    bool isTie() const { return value == 0; }
};

/// The rules of the solo match, up to its climb: sets of questions, and a token of the wheel for each set
/// won. An operation that does not belong to the present stage changes nothing.
class SoloMatch final : public Quiz {
public:
    static constexpr int ROUND_QUESTION_SECONDS = 15;
    static constexpr int RIGHT_ANSWERS_TO_WIN = 3;
    static constexpr int WRONG_ANSWERS_TO_LOSE = 2;

    enum class Stage {
        /// Between another round and, with the greater pot, the climb.
        Choosing,
        /// A set, or the tie test.
        Round,
        /// A won set has earned a token.
        Wheel,
        Lost,
    };

    /// Draws the opponent's pot and shuffles the tokens.
    explicit SoloMatch(Random& random);

    Stage stage() const { return stage_; }
    int opponentMontepremi() const { return opponentMontepremi_; }
    int playerMontepremi() const { return playerMontepremi_; }
    bool canClimb() const { return stage_ == Stage::Choosing && playerMontepremi_ > opponentMontepremi_; }
    /// From the tie token until its question is scored.
    bool doPariglia() const { return doPariglia_; }

    /// How many questions the round at hand takes.
    std::size_t roundLength() const { return doPariglia_ ? 1 : SPIEDINO_LENGTH; }
    /// False for too few questions.
    bool beginRound(Questions questions);
    void askNext();
    /// Whether each question of the round so far was answered right.
    const std::vector<bool>& answers() const { return answers_; }

    /// The one that the wheel gives next.
    Tarvolino nextToken() const { return sequenzaTarvolini_.back(); }
    void takeToken();

private:
    void score(bool right) override;
    void replace(Question replacement) override;

    Stage stage_ = Stage::Choosing;
    int opponentMontepremi_;
    int playerMontepremi_ = 0;
    /// Taken from the end. It cannot run out, since some of its tokens end the match.
    std::vector<Tarvolino> sequenzaTarvolini_;
    Questions questions_;
    std::vector<bool> answers_;
    bool doPariglia_ = false;
};

} // namespace vorbela

#pragma once

#include "game/quiz/ScalataManager.h"
#include "screens/match/MatchScene.h"

namespace vorbela {

/// The screen of the player's turn in a challenge: it gets the questions from the game server, runs the
/// climb, reports how it went and shows the verdict.
class ScalataGameScene final : public MatchScene {
public:
    explicit ScalataGameScene(Context& context);

private:
    void willEnter() override;
    void discardMatch() override;

    void onStartChallengeReceived(const Result<ChallengeTurn>& turn);
    void playChallenge(const ChallengeTurn& turn);
    void onEndChallengeReceived(const ChallengeVerdict& verdict);

    std::optional<ScalataManager> climb_;
};

} // namespace vorbela

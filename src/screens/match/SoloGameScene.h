/*
 * Builds a new match from the quiz links and the view on entry; until then the optional that holds
 * it is empty.
 */
#pragma once

#include "game/quiz/SoloMatchManager.h"
#include "screens/match/MatchScene.h"

namespace vorbela {

/// The screen of one solo match.
class SoloGameScene final : public MatchScene {
public:
    explicit SoloGameScene(Context& context);

private:
    void willEnter() override { match_.emplace(quizLinks(), view()); }
    void entered() override;
    void discardMatch() override;

    std::optional<SoloMatchManager> match_;
};

} // namespace vorbela

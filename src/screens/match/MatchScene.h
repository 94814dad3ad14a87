#pragma once

#include "game/quiz/QuizLinks.h"
#include "platform/scenes/SceneManager.h"
#include "screens/FullScene.h"

namespace vorbela {

/// What the screens of both ways of playing share: the stage, the two corner buttons, and asking before the
/// player leaves. Nothing here pauses the match.
class MatchScene : public FullScene {
protected:
    /// `home` is the screen to which the player goes back.
    MatchScene(Context& context, SceneId<> home, std::string leaveQuestion);

    /// Stops the match and takes it off the screen.
    virtual void discardMatch() = 0;

    void created() final;
    void entered() override;
    void willExit() final;

    QuizLinks quizLinks() const;
    void leave() { context_.scenes.goTo(home_); }

private:
    void onBackPressed() final;

    SceneId<> home_;
    std::string leaveQuestion_;
    /// The question shows, or the player is on the way out.
    bool leaving_ = false;
};

} // namespace vorbela

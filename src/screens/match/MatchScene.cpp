/*
 * Gives a match its stage and corner buttons and controls how the player leaves it. Back asks a
 * question first, and a yes leads home after a short delay. One flag covers both the open question
 * and the delay, so further presses do nothing meanwhile. On the way out the derived scene
 * discards its match, and an advertisement follows.
 */
#include "screens/match/MatchScene.h"

#include "managers/services/AdsManager.h"
#include "ui/Backdrop.h"
#include "ui/Navigation.h"

namespace vorbela {
namespace {

constexpr Duration LEAVE_DELAY = 300ms;

} // namespace

MatchScene::MatchScene(Context& context, SceneId<> home, std::string leaveQuestion)
    : FullScene(context), home_(home), leaveQuestion_(std::move(leaveQuestion)) {}

void MatchScene::created() {
    view().add<Backdrop>(context_.kit());
    addCornerButton(view(), context_.kit(), "btn_back", anchors::TOP_LEFT, [this] { onBackPressed(); });
    addCornerButton(view(), context_.kit(), "btn_settings", anchors::TOP_RIGHT,
                    [this] { context_.navigation.settingsAction(); });
}

void MatchScene::entered() {
    FullScene::entered();
    // The flag is still set from the last time the player left. Without this, back would do
    // nothing on the next visit.
    leaving_ = false;
}

void MatchScene::willExit() {
    // The match is discarded before the advertisement is requested, so it does not run on behind
    // it.
    discardMatch();
    context_.ads.showInterstitial();
}

QuizLinks MatchScene::quizLinks() const {
    return {.runtime = context_.runtime,
            .kit = context_.kit(),
            .dialogs = context_.device.dialogs,
            .scenes = context_.scenes,
            .sound = context_.sound,
            .data = context_.data,
            .questions = context_.questions,
            .objectives = context_.objectives,
            .gameNetwork = context_.gameNetwork,
            .usage = context_.usage};
}

void MatchScene::onBackPressed() {
    // Sets the flag and tests its old value in one step: the first press goes on to the question,
    // and a second returns here.
    if (std::exchange(leaving_, true)) {
        return;
    }
    context_.device.dialogs.show({"Uscita", leaveQuestion_, {"Ok", "Annulla"}},
                                 visit_.bind([this](int button) {
                                     // Button 0 is "Ok" and keeps the flag set through the 300 ms
                                     // before leave(). "Annulla" clears it, so back can ask again.
                                     leaving_ = button == 0;
                                     if (leaving_) {
                                         visit_.after(LEAVE_DELAY, [this] { leave(); });
                                     }
                                 }));
}

} // namespace vorbela

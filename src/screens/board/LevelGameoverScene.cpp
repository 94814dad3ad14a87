/*
 * Tells of a lost level in a popup whose confirm button closes it, then leads to the map after a
 * further wait. The height of the popup comes from the scene's parameters.
 */
#include "screens/board/LevelGameoverScene.h"

#include "managers/LanguageManager.h"
#include "managers/SceneIds.h"
#include "managers/services/AdsManager.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela {
namespace {

constexpr float POPUP_TOP = 60;
constexpr auto LEAVE_DELAY = 350ms;

} // namespace

void LevelGameoverScene::build() {
    addPopup(POPUP_TOP, {.title = context_.language.text("GAMEOVER"),
                         .text = context_.language.text("GAMEOVER_MSG"),
                         .height = params(scenes::LEVEL_GAMEOVER).height,
                         .onConfirm = closeAction()});
}

// Replaces the empty version in LevelScene, so the back key still stays as it was.
void LevelGameoverScene::entered() {
    const LevelGameoverParams& lost = params(scenes::LEVEL_GAMEOVER);
    context_.usage.reportToAnalyticsOnly("levelGameOver", {{"level", std::to_string(lost.level)},
                                                           {"duration", std::to_string(lost.duration)}});
}

// The lambda captures the context and not `this`, because the scene may no longer exist after 350
// ms, while the context outlives every screen.
void LevelGameoverScene::dismissed() {
    // The overlay is gone by then, so the stage owns the wait.
    context_.stage.scenes().after(LEAVE_DELAY, [&context = context_] {
        context.ads.showInterstitial();
        context.scenes.goTo(scenes::MAP);
    });
}

} // namespace vorbela

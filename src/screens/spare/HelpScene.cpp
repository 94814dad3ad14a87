/*
 * Lays a help panel over a dim layer that closes the overlay when touched, as does the back key.
 * Both paths go through one guarded hide, and ticking the panel's box saves the help code given in
 * the parameters.
 */
#include "screens/spare/HelpScene.h"

#include "managers/Session.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/presentation/SoundManager.h"
#include "managers/services/Usage.h"
#include "platform/display/Shapes.h"
#include "platform/scenes/SceneManager.h"
#include "ui/spare/Panels.h"

#include <utility>

namespace vorbela {
namespace {

constexpr Vec2 DIM_SIZE{380, 570};
constexpr Color DIM_COLOR{0, 0, 0.2F, 0.1F};
constexpr Duration DIM_TIME = 250ms;
constexpr Duration CLOSE_DELAY = 100ms;
constexpr Vec2 PANEL_TOP{SCREEN_CENTER.x, 110};

} // namespace

void HelpScene::created() {
    Node& background = view().addAt<Rectangle>(SCREEN_CENTER, DIM_SIZE, DIM_COLOR);
    background.animateFrom(background, {.alpha = 0}, {.time = DIM_TIME});
    background.onTouch = [this](const Touch&) {
        hide();
        // Returning true marks the touch as handled, so it does not go on to what lies beneath.
        return true;
    };

    const HelpParams& help = params(scenes::HELP);
    Node& popup = view().addAt<HelpPanel>(PANEL_TOP, kit_, help.text, help.height,
                                          [this](bool isOn) { onSwitchPressed(isOn); });
    // A touch on the panel is not one on the dim layer behind it.
    popup.onTouch = [](const Touch&) { return true; };
}

void HelpScene::entered() {
    context_.session.backFunction = visit_.bind([this] { hide(); });
    context_.usage.report("helpSceneOpen");
}

void HelpScene::hide() {
    // The exchange sets the flag and yields its old value, so further touches during the 100 ms
    // delay do not schedule a second hide.
    if (!std::exchange(closing_, true)) {
        visit_.after(CLOSE_DELAY, [this] { context_.scenes.hideOverlay(); });
    }
}

void HelpScene::onSwitchPressed(bool isOn) {
    context_.sound.playSoundEffect(EVENT_BTNCLICK);
    // Only switching on is recorded; switching off just plays the click.
    if (isOn) {
        context_.data.addHelpShown(params(scenes::HELP).gamename);
    }
}

} // namespace vorbela

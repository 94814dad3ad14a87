/*
 * Answers the buttons of a popup: it runs the action that belongs to the button's id, then fades
 * the popup out and removes it. Starting a level and going to the menu are delayed through
 * `scope_`, while the other actions run at once.
 */
#include "game/board/older/PopupButtons.h"

#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela::board {
namespace {

constexpr auto FADE_TIME = 300ms;
// It is 50 ms longer than the fade, which gives the popup time to go before the delayed action
// runs.
constexpr auto ACTION_DELAY = 350ms;

} // namespace

bool PopupButtons::buttonHandler(const ImageButton::Release& release) {
    // While a popup fades, further presses are swallowed, so its action does not run twice.
    if (fading_) {
        return true;
    }
    fading_ = superLayer_.popup;
    act(release.id.value_or(""));
    if (Node* popup = fading_.get()) {
        popup->animateTo({.scale = 0.8F, .alpha = 0},
                         {.time = FADE_TIME, .onComplete = [popup] { popup->remove(); }});
    }
    return true;
}

void PopupButtons::act(std::string_view id) {
    if (id == "replayBtn") {
        engine_.resetZenStage();
        startLater();
    } else if (id == "menuBtn") {
        scope_.after(ACTION_DELAY, [this] { services_.scenes.goTo(scenes::MENU); });
    } else if (id == "askMenuBtn") {
        engine_.quitGame();
    } else if (id == "nextBtn") {
        nextLevel();
    } else if (id == "resumeBtn") {
        engine_.setPause(false);
    }
}

void PopupButtons::startLater() {
    scope_.after(ACTION_DELAY, [this] {
        if (const auto failure = engine_.start()) {
            scope_.runtime().log().warn(failure->message);
        }
    });
}

void PopupButtons::nextLevel() {
    Session& session = services_.session;
    // After the last level there is none to start, so the map opens instead.
    if (session.selectedLevel == engine_.levelCount()) {
        session.playAnimationOpeningMap = true;
        services_.scenes.goTo(scenes::MAP);
    } else {
        ++session.selectedLevel;
        startLater();
    }
}

} // namespace vorbela::board

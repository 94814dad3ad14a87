/*
 * Switches the start screen between waiting, with a spinner in place of the play key, and ready,
 * with the key faded in. It is created waiting; a user already in the session or a Ready event
 * makes it ready, and any other status event returns it to waiting with a network notice and a
 * retry key. Retrying asks the application for its configuration again. The session's back action
 * is cleared while the menu is up and replaced by an empty one on leaving.
 */
#include "screens/menu/MenuScene.h"

#include "managers/ApplicationManager.h"
#include "managers/Events.h"
#include "managers/presentation/SoundManager.h"
#include "managers/services/AdsManager.h"
#include "managers/services/GameNetworkManager.h"
#include "ui/Backdrop.h"
#include "ui/Key.h"
#include "ui/Navigation.h"
#include "ui/Popup.h"
#include "ui/SocialSharing.h"

namespace vorbela {
namespace {

constexpr Rect LOGO = Rect::around(SCREEN_CENTER + Vec2{20, -20}, {362, 200});
// The spinner uses this point too, so it stands exactly where the play key will appear.
constexpr Vec2 PLAY_CENTER{SCREEN_CENTER.x, SCREEN_SIZE.y - 85};
constexpr Rect RETRY_KEY = Rect::around(SCREEN_CENTER + Vec2{0, 50}, {120, 50});
constexpr float SPINNER_SCALE = 0.5F;
constexpr Duration PLAY_FADE_TIME = 300ms;
constexpr Duration RETRY_FADE_TIME = 600ms;

} // namespace

void MenuScene::created() {
    const Kit kit = context_.kit();
    view().add<Backdrop>(kit, Stripes{.bottom = 50});
    addCornerButton(view(), kit, "btn_twitter", anchors::BOTTOM_LEFT, [this] { onTwitterPressed(); });
    addCornerButton(view(), kit, "btn_leaderboards", anchors::BOTTOM_RIGHT,
                    [this] { context_.gameNetwork.showLeaderboard(); });
    view().addAt<Image>(LOGO.center(), FileRef{"images/logo.png"}, LOGO.size());
    addCornerButton(view(), kit, "btn_info", anchors::TOP_LEFT,
                    [this] { context_.navigation.creditsAction(); });
    addCornerButton(view(), kit, "btn_settings", anchors::TOP_RIGHT,
                    [this] { context_.navigation.settingsAction(); });
    playButton_ = &addKey(view(), kit,
                          {.frame = "btn_play", .at = PLAY_CENTER, .onRelease = [this] { onPlayPressed(); }});
    // Must follow the creation of the play key, which it hides and disables.
    setWaiting();
}

// A user may be in the session before this visit starts listening, so waiting for a Ready event
// alone could leave the spinner up.
void MenuScene::willEnter() {
    visit_.listen<AppStatusEvent>([this](const AppStatusEvent& event) { onAppStatusEvent(event); });
    if (context_.session.user) {
        setReady();
    }
}

void MenuScene::entered() {
    context_.session.backFunction = {};
    context_.usage.report("menuSceneOpen");
    context_.sound.playSceneMusic();
    context_.scenes.purgeOthers();
}

void MenuScene::willExit() {
    // The back key must not offer to quit while the next screen fades in.
    context_.session.backFunction = visit_.bind([] {});
    // The retry key hangs from the stage and would otherwise stay on top of the next screen.
    retryButton_.remove();
    context_.ads.removeAllBanner();
}

void MenuScene::overlayOpened(std::string_view /*name*/) {
    context_.ads.removeAllBanner();
}

void MenuScene::overlayClosed(std::string_view /*name*/) {
    context_.ads.showBanner();
    // An overlay may have set a back action of its own, as HelpScene does, so the menu's empty one
    // is restored.
    context_.session.backFunction = {};
}

void MenuScene::onAppStatusEvent(const AppStatusEvent& event) {
    if (event.type == AppStatusEvent::Type::Ready) {
        setReady();
    } else {
        setWaiting();
        showNetworkError();
    }
}

void MenuScene::onPlayPressed() {
    context_.usage.report("playPressed");
    // Either account is enough to go straight to the hub. With no user, or one with neither
    // account, the login overlay opens and is given the hub as its scene.
    if (const auto& user = context_.session.user; user && (user->palvessaUser || user->fbId)) {
        context_.scenes.goTo(scenes::HUB);
        return;
    }
    context_.scenes.showOverlay(
        scenes::ACCOUNT, {.title = "Fai Login",
                          .text = "Accedi con i tuoi account Palvessa e Facebook e ricevi monete gratis!",
                          .scene = scenes::HUB});
}

void MenuScene::onTwitterPressed() {
    context_.sharing.shareOnTwitter("Sto giocando con l'app di Vorbela! Chi mi sfida?");
}

void MenuScene::setWaiting() {
    // A fade begun by setReady could still be running and would raise the alpha again after it is
    // set to zero.
    playButton_->cancelTransitions();
    playButton_->alpha = 0;
    playButton_->setEnabled(false);
    // Repeated failures come through here again, so an existing spinner is kept instead of adding
    // a second.
    if (!spinner_) {
        spinner_ = createSpinner(view());
        spinner_->position = PLAY_CENTER;
        spinner_->setScale(SPINNER_SCALE);
    }
}

void MenuScene::showNetworkError() {
    context_.scenes.showOverlay(
        scenes::ALERT,
        {.title = "Attenzione",
         .text = "Questa app ha bisogno della connessione di rete.\n\nAssicurati di avere accesso alla rete.",
         .noClose = true},
        OverlayEffect::None);
    // The notice is shown again on each failure, but a retry key still on the stage is reused.
    if (retryButton_) {
        return;
    }
    retryButton_ = addKey(context_.stage.top(), context_.kit(),
                          {.frame = "btn_green_big",
                           .at = RETRY_KEY.center(),
                           .size = RETRY_KEY.size(),
                           .label = "RIPROVA",
                           .onRelease = [this] { context_.application.getConfig(); }});
    retryButton_->animateFrom(*retryButton_, {.alpha = 0}, {.time = RETRY_FADE_TIME});
}

void MenuScene::setReady() {
    retryButton_.remove();
    spinner_.remove();
    // Takes down the network notice, which has no close key of its own, and equally whatever other
    // overlay is open at that moment.
    if (!context_.scenes.overlayName().empty()) {
        context_.scenes.hideOverlay(OverlayEffect::None);
    }
    playButton_->cancelTransitions();
    // The fade restarts from zero even if the key was already visible, as when a second Ready
    // event arrives.
    playButton_->alpha = 0;
    playButton_->animateTo({.alpha = 1}, {.time = PLAY_FADE_TIME});
    playButton_->setEnabled(true);
}

} // namespace vorbela

/*
 * Runs the main menu: it sends the player to the solo game, the challenges, the TV game or a
 * level, and keeps the objective panel up to date. Each way to play checks its own conditions
 * first, such as energy, the broadcast or a login, and answers with a dialog or an overlay when
 * one is not met. The objective is read again on entry, after an overlay closes and with each tick
 * of the countdown. created() must have run before the other steps, since they use the key and the
 * panel it stores.
 */
#include "screens/hubs/HubScene.h"

#include "managers/Events.h"
#include "managers/GameManager.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/AdsManager.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"
#include "ui/widgets/ObjectivePanel.h"

namespace vorbela {
namespace {

constexpr float SOLO_Y = 111;
constexpr float CHALLENGES_Y = 179;
constexpr float PLAY_TV_Y = 248;
/// The key itself, from the centre of its picture, whose margins are clear.
constexpr Rect PLAY_TV_KEY{-117.5F, -33, 235, 97};
constexpr float OFF_AIR_ALPHA = 0.3F;

constexpr float SIDE_LEFT = 282;
constexpr Vec2 OBJECTIVE_TOP{382, 44};
constexpr Duration COUNTDOWN_INTERVAL = 60s;

} // namespace

void HubScene::created() {
    addFrame("btn_home", SIDE_LEFT);
    playTVButton_ = &addMenuKey("gui2", "btn_play_tv", PLAY_TV_Y, [this] { onPlayWithTV(); });
    // Limits touches to the drawn key, from -117.5 to 117.5 across and from -33 to 64 down. With
    // its centre at 248 the key answers from 215 to 312 on the screen, well clear of the centre of
    // the challenges key at 179.
    playTVButton_->touchArea = PLAY_TV_KEY;
    addMenuKey("gui1", "btn_challenge_hub", CHALLENGES_Y,
               [this] { context_.scenes.goTo(scenes::CHALLENGE_HUB); });
    addMenuKey("gui1", "btn_sologame", SOLO_Y, [this] { onPlaySoloGame(); });
    objectivePanel_ = &view().addAt<ObjectivePanel>(
        OBJECTIVE_TOP, context_.kit(), [this] { context_.scenes.showOverlay(scenes::OBJECTIVES_STORE); });
}

void HubScene::willEnter() {
    LobbyScene::willEnter();
    // The panel's key carries its label while this screen is in use; willExit() takes it off
    // again.
    objectivePanel_->setKeyLabelled(true);
    updateObjective();
}

void HubScene::entered() {
    LobbyScene::entered();
    // Shown at once, as the timer below would leave the countdown stale for its first minute. Each
    // tick also reads the objective again, so a change of objective appears within about 60
    // seconds.
    refreshCountdown();
    visit_.every(COUNTDOWN_INTERVAL, [this] { refreshCountdown(); });
    // Until an event arrives the key keeps its present state, so it can be pressed while nothing
    // is on air. onPlayWithTV() therefore checks the session itself.
    visit_.listen<OnAirEvent>([this](const OnAirEvent& event) { setPlayTVEnabled(event.onAir); });
}

void HubScene::willExit() {
    LobbyScene::willExit();
    objectivePanel_->setKeyLabelled(false);
}

void HubScene::overlayClosed(std::string_view name) {
    LobbyScene::overlayClosed(name);
    // The overlay may have been the objectives store, so the panel is brought up to date.
    updateObjective();
    context_.scenes.removeOthers();
}

void HubScene::onMenuPressed() {
    context_.usage.report("menuPressed");
    context_.ads.showBanner(true);
    context_.scenes.goTo(scenes::MENU);
}

void HubScene::onPlaySoloGame() {
    const auto energy = context_.data.readEnergy();
    // An empty result means that the energy could not be read, which is kept apart from having too
    // little: the player sees an error and not advice to recharge.
    if (!energy) {
        context_.device.dialogs.tell({"Errore", UNREADABLE_SAVE_TEXT, {"OK"}});
        return;
    }
    // Exactly one unit is enough. The energy is only compared here; this method takes none of it.
    if (*energy >= GameManager::ENERGY_UNIT) {
        context_.usage.report("playSoloGamePressed");
        context_.scenes.goTo(scenes::SOLO_GAME);
        return;
    }
    context_.usage.report("playSoloGamePressed_Nolife");
    context_.device.dialogs.tell({"Oh no!",
                                  "Al momento non hai abbastanza vite per poter giocare. Riprova più tardi o "
                                  "ricarica la tua energia.",
                                  {"Ok"}});
}

void HubScene::onPlayWithTV() {
    const auto& user = context_.session.user;
    // The broadcast is checked before the account, so nobody is asked to log in while there is
    // nothing to join. The connection needs a Palvessa login; a user known only through Facebook
    // is sent to the account popup.
    if (!context_.session.showOnAir) {
        context_.usage.report("playWithTvPressed_showNotOnair");
        context_.scenes.showOverlay(
            scenes::ALERT, {.title = "Vorbela!",
                            .text = "Aspetta la diretta e sfida ogni sera i concorrenti TV di Vorbela "
                                    "con l’app QUILLET! Scaricala subito!"});
    } else if (user && user->palvessaUser) {
        context_.usage.report("playWithTvPressed_showonair_openingConnect");
        context_.ads.launchConnect(user->permanentToken);
    } else {
        context_.usage.report("playWithTvPressed_showonair_requestLogin");
        context_.scenes.showOverlay(
            scenes::ACCOUNT, {.title = "Account Utente",
                              .text = "Per giocare con la TV devi fare login con il tuo accout Palvessa."});
    }
}

void HubScene::onLevelPressed(int level) {
    if (hasLife()) {
        // The level is stored before the overlay is shown, so the choice is already in the session
        // when the overlay opens.
        context_.session.selectedLevel = level;
        context_.scenes.showOverlay(scenes::LEVEL_START);
    } else {
        context_.scenes.showOverlay(scenes::ENERGY_STORE, {.noMoreLives = true});
    }
}

bool HubScene::hasLife() const {
    return context_.data.getEnergy() >= GameManager::ENERGY_UNIT;
}

void HubScene::updateObjective() {
    objectivePanel_->showObjective(context_.objectives.currentObjective());
}

void HubScene::refreshCountdown() {
    objectivePanel_->showCountdown(std::chrono::seconds(context_.objectives.countdown()));
    updateObjective();
}

void HubScene::setPlayTVEnabled(bool enabled) {
    playTVButton_->setEnabled(enabled);
    // An enabled key is opaque; a disabled one fades to 0.3 but keeps its place in the column.
    playTVButton_->alpha = enabled ? 1 : OFF_AIR_ALPHA;
}

} // namespace vorbela

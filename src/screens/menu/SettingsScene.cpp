#include "screens/menu/SettingsScene.h"

#include "managers/player/PersistentDataManager.h"
#include "managers/presentation/SoundManager.h"
#include "managers/services/Usage.h"
#include "ui/Key.h"
#include "ui/Navigation.h"

namespace vorbela {

void SettingsScene::build() {
    Popup& popup = addPopup(
        45, {.title = "Impostazioni", .height = 160, .onClose = closeAction(), .onConfirm = closeAction()});
    context_.text.CreateText(popup, {.fontName = "vro",
                                     .text = "Suoni",
                                     .x = 10,
                                     .y = 89,
                                     .originX = Align::Right,
                                     .charSpacing = 2,
                                     .charBaseLine = BaseLine::Top});
    SpritesManager::newSwitch(popup, context_.sound.soundFxOn, {22, 53},
                              [this](bool on) { onSoundsSwitch(on); });
    addKey(popup, context_.kit(),
           {.frame = "btn_red_big", .at = {0, 111}, .label = "GESTIONE ACCOUNT", .onRelease = [this] {
                context_.navigation.userAction();
            }});
    addKey(popup, context_.kit(),
           {.frame = "btn_blue_big", .at = {0, 154}, .label = "LE NOSTRE APP", .onRelease = [this] {
                context_.navigation.moreAppsAction();
            }});
}

void SettingsScene::entered() {
    PopupScene::entered();
    context_.usage.report("settings");
}

void SettingsScene::dismissed() {
    if (goingHome_) {
        context_.scenes.goTo(scenes::MENU);
    }
}

void SettingsScene::onSoundsSwitch(bool on) {
    // Before the change, so it is heard when the sounds go off and not when they come on.
    context_.sound.playSoundEffect(EVENT_BTNCLICK);
    context_.services.analytics.logEvent("sounds", {{"value", on ? "on" : "off"}});
    context_.sound.enableSoundEffects(on);
    context_.data.settings().saveSettingsData({Setting::SfxOn, on ? 1.0 : 0.0});
}

void SettingsScene::onMusicSwitch(bool on) {
    context_.sound.playSoundEffect(EVENT_BTNCLICK);
    context_.sound.enableAmbienceAndMusic(on);
    context_.data.settings().saveSettingsData({Setting::MusicOn, on ? 1.0 : 0.0});
}

void SettingsScene::onResetGame() {
    const Alert question{"Azzera il gioco", "Sei sicuro di voler cancellare i tuoi progressi?", {"Sì", "No"}};
    context_.device.dialogs.show(question, visit_.bind([this](int button) {
        if (button == 0 && context_.data.resetGame()) {
            onBackHome();
        }
    }));
}

void SettingsScene::onBackHome() {
    goingHome_ = true;
    close();
}

} // namespace vorbela

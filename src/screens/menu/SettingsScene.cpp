/*
 * Builds the settings popup and applies the sounds switch at once: the change is made and saved on
 * the flip, so both close and confirm just close. The account and apps keys hand over to the
 * navigation. Going back to the start menu takes two steps: a flag is set before the popup closes,
 * and the scene changes when the dismissal is reported.
 */
#include "screens/menu/SettingsScene.h"

#include "managers/player/PersistentDataManager.h"
#include "managers/presentation/SoundManager.h"
#include "managers/services/Usage.h"
#include "ui/Key.h"
#include "ui/Label.h"
#include "ui/Navigation.h"

namespace vorbela {
namespace {

constexpr float POPUP_TOP = 45;
constexpr float MIDDLE_HEIGHT = 160;
// The caption is aligned by its right end at x 10, which leaves 12 points before the switch at x
// 22, whatever the word's length.
constexpr Vec2 CAPTION_RIGHT{10, 89};
constexpr Vec2 SWITCH_CORNER{22, 53};
constexpr Vec2 ACCOUNT_KEY_AT{0, 111};
constexpr Vec2 APPS_KEY_AT{0, 154};

} // namespace

void SettingsScene::build() {
    Popup& popup = addPopup(POPUP_TOP, {.title = "Impostazioni",
                                        .height = MIDDLE_HEIGHT,
                                        .onClose = closeAction(),
                                        .onConfirm = closeAction()});
    addWords(popup, context_.kit(), {.text = "Suoni", .at = CAPTION_RIGHT, .origin = Align::Right});
    SpritesManager::newSwitch(popup, context_.sound.soundFxOn, SWITCH_CORNER,
                              [this](bool on) { onSoundsSwitch(on); });
    addKey(popup, context_.kit(),
           {.frame = "btn_red_big", .at = ACCOUNT_KEY_AT, .label = "GESTIONE ACCOUNT", .onRelease = [this] {
                context_.navigation.userAction();
            }});
    addKey(popup, context_.kit(),
           {.frame = "btn_blue_big", .at = APPS_KEY_AT, .label = "LE NOSTRE APP", .onRelease = [this] {
                context_.navigation.moreAppsAction();
            }});
}

void SettingsScene::entered() {
    PopupScene::entered();
    context_.usage.report("settings");
}

// An ordinary close leaves the flag false, and the screen beneath stays.
void SettingsScene::dismissed() {
    if (goingHome_) {
        context_.scenes.goTo(scenes::MENU);
    }
}

void SettingsScene::onSoundsSwitch(bool on) {
    // Before the change, so it is heard when the sounds go off and not when they come on.
    context_.sound.playSoundEffect(EVENT_BTNCLICK);
    context_.usage.reportToAnalyticsOnly("sounds", {{"value", on ? "on" : "off"}});
    context_.sound.enableSoundEffects(on);
    // Settings are stored as numbers: 1.0 for on, 0.0 for off.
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
        // Button 0 is "Sì". The player is sent back only if the reset succeeded; otherwise the
        // popup stays open.
        if (button == 0 && context_.data.resetGame()) {
            onBackHome();
        }
    }));
}

void SettingsScene::onBackHome() {
    // Set before closing, because dismissed() reads it to decide whether to change scene.
    goingHome_ = true;
    close();
}

} // namespace vorbela

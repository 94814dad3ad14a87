/*
 * Fills one popup with the credits text, two logos and a key to the help page, and reports the
 * visit once the screen has entered. The popup's close and confirm actions do the same thing.
 */
#include "screens/menu/CreditsScene.h"

#include "managers/services/Usage.h"
#include "ui/Key.h"
#include "ui/Navigation.h"

namespace vorbela {
namespace {

/// The blank lines make room for the team's wordmark.
constexpr const char* CREDITS = "Vorbela Ver.2.1\nsviluppato da\n\n\n\nin collaborazione con";

constexpr float POPUP_TOP = 15;
constexpr float MIDDLE_HEIGHT = 220;
// The places below are measured within the popup, and the images must fall into the gaps of the
// credits text, so a change to its line breaks means moving them too.
constexpr Vec2 TEAM_AT{0, 107};
constexpr Vec2 PARTNER_AT{0, 168};
constexpr float PARTNER_SCALE = 0.7F;
constexpr Vec2 HELP_KEY_AT{0, 213};

} // namespace

void CreditsScene::build() {
    Popup& popup = addPopup(POPUP_TOP, {.title = "Informazioni",
                                        .text = CREDITS,
                                        .height = MIDDLE_HEIGHT,
                                        .onClose = closeAction(),
                                        .onConfirm = closeAction()});
    popup.addAt<Image>(TEAM_AT, FileRef{"images/loghi_credits.png"});
    popup.addAt<Image>(PARTNER_AT, FileRef{"images/logo_qh.png"}).setScale(PARTNER_SCALE);
    addKey(popup, context_.kit(),
           {.frame = "btn_blue_big", .at = HELP_KEY_AT, .label = "COME SI GIOCA", .onRelease = [this] {
                context_.navigation.helpAction();
            }});
}

void CreditsScene::entered() {
    PopupScene::entered();
    context_.usage.report("credits");
}

} // namespace vorbela

#include "screens/menu/CreditsScene.h"

#include "managers/services/Usage.h"
#include "ui/Key.h"
#include "ui/Navigation.h"

namespace vorbela {
namespace {

/// The blank lines make room for the team's wordmark.
constexpr const char* CREDITS = "Vorbela Ver.2.1\nsviluppato da\n\n\n\nin collaborazione con";

} // namespace

void CreditsScene::build() {
    Popup& popup = addPopup(15, {.title = "Informazioni",
                                 .text = CREDITS,
                                 .height = 220,
                                 .onClose = closeAction(),
                                 .onConfirm = closeAction()});
    popup.addAt<Image>({0, 107}, FileRef{"images/loghi_credits.png"});
    popup.addAt<Image>({0, 168}, FileRef{"images/logo_qh.png"}).setScale(0.7F);
    addKey(popup, context_.kit(),
           {.frame = "btn_blue_big", .at = {0, 213}, .label = "COME SI GIOCA", .onRelease = [this] {
                context_.navigation.helpAction();
            }});
}

void CreditsScene::entered() {
    PopupScene::entered();
    context_.usage.report("credits");
}

} // namespace vorbela

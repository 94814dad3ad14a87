#include "screens/AlertScene.h"

#include "managers/SceneIds.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela {
namespace {

constexpr float POPUP_TOP = 70;

} // namespace

void AlertScene::build() {
    const AlertParams& alert = params(scenes::ALERT);
    const auto hide = alert.noClose ? nullptr : closeAction();
    addPopup(POPUP_TOP, {.title = alert.title,
                         .text = alert.text,
                         .height = alert.height,
                         .onClose = hide,
                         .onConfirm = hide});
}

void AlertScene::dismissed() {
    if (const auto next = params(scenes::ALERT).scene) {
        context_.scenes.goTo(*next);
    }
}

} // namespace vorbela

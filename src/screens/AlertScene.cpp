#include "screens/AlertScene.h"

#include "managers/SceneIds.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela {
namespace {

constexpr float POPUP_TOP = 70;
/// A notice without buttons leaves room for a key that its opener lays over it.
constexpr float NOTICE_TEXT_HEIGHT = 55;

} // namespace

void AlertScene::build() {
    const AlertParams& alert = params(scenes::ALERT);
    const auto hide = alert.noClose ? nullptr : closeAction();
    addPopup(POPUP_TOP, {.title = alert.title,
                         .text = alert.text,
                         .textHeight = alert.noClose ? std::optional(NOTICE_TEXT_HEIGHT) : std::nullopt,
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

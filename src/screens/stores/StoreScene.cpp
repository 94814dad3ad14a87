#include "screens/stores/StoreScene.h"

#include "managers/Session.h"

namespace vorbela {

void StoreScene::entered() {
    PopupScene::entered();
    context_.session.disableAdsOnResume = true;
}

void StoreScene::closing() {
    context_.session.disableAdsOnResume = false;
}

// A store that another overlay replaces is never asked to close.
void StoreScene::willExit() {
    context_.session.disableAdsOnResume = false;
}

} // namespace vorbela

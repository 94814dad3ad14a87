/*
 * Carries an overlay from its dim layer to its end: created lays the layer and then calls build,
 * and close leads through a short delay to dismissed.
 */
#include "screens/PopupScene.h"

#include "managers/Session.h"
#include "platform/display/Shapes.h"
#include "platform/scenes/SceneManager.h"

#include <utility>

namespace vorbela {
namespace {

constexpr Color DIM_COLOR{0.2F, 0.2F, 0.2F, 0.6F};
constexpr Duration DIM_TIME = 250ms;

} // namespace

void PopupScene::created() {
    Node& dim = view().addAt<Rectangle>(SCREEN_CENTER, BACKDROP.size(), DIM_COLOR);
    dim.animateFrom(dim, {.alpha = 0}, {.time = DIM_TIME});
    build();
}

void PopupScene::entered() {
    context_.session.backFunction = visit_.bind(closeAction());
}

Popup& PopupScene::addPopup(float top, PopupOptions options) {
    return view().addAt<Popup>({SCREEN_CENTER.x, top}, context_.kit(), std::move(options));
}

void PopupScene::close() {
    // Buttons and the back key may both ask; only the first request counts.
    if (std::exchange(closing_, true)) {
        return;
    }
    view().add<TouchBlocker>();
    visit_.after(closeDelay_, [this] {
        context_.scenes.hideOverlay();
        dismissed();
    });
    // Runs at once, while dismissed waits for the delay.
    closing();
}

} // namespace vorbela

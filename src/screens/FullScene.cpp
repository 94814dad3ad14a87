/*
 * Routes the session's back key to the scene's own onBackPressed.
 */
#include "screens/FullScene.h"

#include "managers/Session.h"

namespace vorbela {

void FullScene::takeBackKey() {
    context_.session.backFunction = visit_.bind([this] { onBackPressed(); });
}

} // namespace vorbela

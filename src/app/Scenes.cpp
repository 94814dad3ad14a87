#include "app/Scenes.h"

#include "managers/SceneIds.h"
#include "platform/scenes/SceneManager.h"
#include "screens/AlertScene.h"
#include "screens/Context.h"

namespace vorbela {
namespace {

template <class Screen, class Params>
void define(Context& context, SceneId<Params> id) {
    context.scenes.define(id, [&context] { return std::make_unique<Screen>(context); });
}

} // namespace

void defineScenes(Context& context) {
    define<AlertScene>(context, scenes::ALERT);
}

} // namespace vorbela

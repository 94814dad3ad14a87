/*
 * Sets up a bare stage for the door minigame: one root group holds the level, a bar along the
 * bottom and the listener that logs reports.
 */
#include "app/spare/DoorsEntry.h"

#include "platform/display/Shapes.h"
#include "ui/Backdrop.h"
#include "utilities/utils.h"

namespace vorbela {
namespace {

constexpr Vec2 BAR_SIZE{320, 60};

} // namespace

Node& startDoorsGame(Stage& stage, const Device& device, DoorsGame& game) {
    device.system.hideStatusBar();
    Node& root = stage.scenes().add<Group>();
    stage.runtime().random().seed(device.clock.now());

    game.init(root, 1);
    pin(root.add<Group>().add<Rectangle>(BAR_SIZE), anchors::BOTTOM, {0, -BAR_SIZE.y / 2});

    // Attached before `start`, so that reports raised during the start are logged too.
    root.listen<MinigameEvent>([&log = stage.runtime().log()](const MinigameEvent& event) {
        utils::printTable(log, event.fields);
        log.print("-----------");
    });
    game.start();
    return root;
}

} // namespace vorbela

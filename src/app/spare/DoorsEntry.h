#pragma once

#include "app/spare/DoorsGame.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace vorbela {

/// Runs the first level of the door minigame in place of the `Application`, and logs what it reports for as
/// long as the root that is returned stays on the stage.
Node& startDoorsGame(Stage& stage, const Device& device, DoorsGame& game);

} // namespace vorbela

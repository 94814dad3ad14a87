#pragma once

#include "managers/SceneIds.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela {

/// Whether a match or a challenge is on the screen, which no advert, popup or update may interrupt.
inline bool isPlaying(const SceneManager& sceneManager) {
    return sceneManager.isCurrent(scenes::SCALATA_GAME) || sceneManager.isCurrent(scenes::SOLO_GAME);
}

} // namespace vorbela

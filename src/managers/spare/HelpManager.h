#pragma once

#include "platform/display/Stage.h"

#include <map>
#include <string_view>
#include <vector>

namespace vorbela {

class PersistentDataManager;
class SceneManager;
class SpritesManager;

/// Lays a scene's tutorial over everything, one picture for each tap, until the player has seen it through.
/// The pictures are the frames "blank" and "SCENE_STEP" of the sheet "tuts", which its user registers.
class HelpManager {
public:
    HelpManager(Stage& stage, const SceneManager& scenes, SpritesManager& sprites,
                PersistentDataManager& data);
    HelpManager(const HelpManager&) = delete;
    HelpManager& operator=(const HelpManager&) = delete;
    ~HelpManager() { destroyOverlay(); }

    /// Starts the current scene's tutorial, if it has one that has not been seen.
    void showOverlay();
    void goToNextStep();
    /// Steps count from 1. Null when there is no such step, or no sheet.
    Node* createStep(std::string_view scene, int step);
    /// Takes the place of the step on screen.
    void showStep(std::string_view scene, int step);
    /// Fades the step out before it removes it.
    void hideOverlay();
    void destroyOverlay() { overlay_.remove(); }

private:
    int stepCount(std::string_view scene) const;

    Stage& stage_;
    const SceneManager& scenes_;
    SpritesManager& sprites_;
    PersistentDataManager& data_;
    /// Where the picture of each step goes.
    std::map<std::string_view, std::vector<Vec2>> helpSteps_;
    NodeRef<> overlay_;
    int step_ = 0;
};

} // namespace vorbela

/*
 * Runs a scene's tutorial as a chain of taps. showOverlay starts at step 1, each step's group
 * calls goToNextStep when a touch ends, and that either shows the following step or records the
 * scene as seen and fades the overlay out. The scene's name is the key throughout: for the
 * positions, the picture's frame and the record of what has been seen.
 */
#include "managers/spare/HelpManager.h"

#include "managers/player/PersistentDataManager.h"
#include "managers/presentation/SpritesManager.h"
#include "platform/scenes/SceneManager.h"

#include <fmt/format.h>

namespace vorbela {
namespace {

constexpr auto SHEET = "tuts";
constexpr float PICTURE_SCALE = 4.F / 3;
constexpr Duration FADE_IN_TIME = 200ms;
constexpr Duration FADE_OUT_TIME = 250ms;

std::map<std::string_view, std::vector<Vec2>> placeSteps(const Rect& visible) {
    const float left = visible.x;
    const float right = visible.right();
    const float top = visible.y;
    const float bottom = visible.bottom();
    const float middle = SCREEN_CENTER.x;
    // Positive when the visible area starts left of 0: with left at -40 the margin is 40, and
    // middle - margin lies 40 left of the centre.
    const float margin = -left;
    return {
        {"screens.AvatarCreatorScreen",
         {{right - 140, top + 105}, {left + 135, bottom - 105}, {right - 180, top + 305}, SCREEN_CENTER}},
        {"screens.MainScene",
         {SCREEN_CENTER,
          {middle, top + 105},
          {middle, bottom - 260},
          {middle - margin, bottom - 120},
          {middle + margin, bottom - 145},
          {middle - margin, top + 230}}},
        {"screens.ActivitiesScene", {Vec2{middle, top + 180}, Vec2{middle, top + 380}}},
        {"screens.StartScene", {}},
        {"screens.TeamScene", {}},
        {"screens.CharacterScene", {}},
        {"screens.MinigameScene", {}},
    };
}

} // namespace

// The positions are worked out once, from the area that is visible at construction.
HelpManager::HelpManager(Stage& stage, const SceneManager& scenes, SpritesManager& sprites,
                         PersistentDataManager& data)
    : stage_(stage),
      scenes_(scenes),
      sprites_(sprites),
      data_(data),
      helpSteps_(placeSteps(stage.runtime().screen().visible)) {}

void HelpManager::showOverlay() {
    const std::string_view scene = scenes_.currentName();
    if (stepCount(scene) > 0 && !data_.hasHelpBeenShown(scene)) {
        showStep(scene, 1);
    }
}

void HelpManager::goToNextStep() {
    const std::string_view scene = scenes_.currentName();
    // With two steps, the tap on the first makes this 2 and shows it. The tap on the second makes
    // it 3, which is past the end, so the scene is recorded.
    if (++step_ <= stepCount(scene)) {
        showStep(scene, step_);
    } else {
        data_.addHelpShown(scene);
        hideOverlay();
    }
}

Node* HelpManager::createStep(std::string_view scene, int step) {
    // The range check comes first because the position is read below with at() and step - 1, which
    // need a listed scene and a step from 1 to the count.
    if (step < 1 || step > stepCount(scene) || !sprites_.loadSheet(SHEET)) {
        return nullptr;
    }
    Node& group = stage_.top().add<Group>();
    Node& blank = sprites_.newImageRect(group, SHEET, "blank", {SCREEN_CENTER});
    // Ties the blank's size to the visible area, whereas the picture keeps the place from the
    // table.
    blank.followScreen([&blank](const Rect& visible) { blank.size = visible.size(); });

    Node& picture = sprites_.newImageRect(group, SHEET, fmt::format("{}_{}", scene, step),
                                          {helpSteps_.at(scene)[step - 1]});
    picture.setScale(PICTURE_SCALE);
    picture.animateFrom(picture, {.alpha = 0}, {.time = FADE_IN_TIME});

    group.onTouch = [this](const Touch& touch) {
        // Only the end of a touch moves on, so one tap does not skip steps.
        if (touch.phase == Touch::Phase::Ended) {
            goToNextStep();
        }
        return true;
    };
    return &group;
}

void HelpManager::showStep(std::string_view scene, int step) {
    // The old step goes first, so when createStep returns null nothing is left on screen.
    destroyOverlay();
    step_ = step;
    if (Node* group = createStep(scene, step)) {
        overlay_ = *group;
    }
}

void HelpManager::hideOverlay() {
    if (overlay_) {
        // The node must stay until the fade is over, so its removal waits for onComplete.
        overlay_->animateTo({.alpha = 0},
                            {.time = FADE_OUT_TIME, .onComplete = [this] { destroyOverlay(); }});
    }
}

int HelpManager::stepCount(std::string_view scene) const {
    const auto steps = helpSteps_.find(scene);
    return steps != helpSteps_.end() ? static_cast<int>(steps->second.size()) : 0;
}

} // namespace vorbela

/*
 * Turns requests for scenes and overlays into queued jobs and runs them in order. enqueue starts
 * the queue at once unless perform is already running, and perform takes no further job while
 * changing_ is set, so a scene's fade holds back later requests until finishChange. Screens stay
 * in screens_ and are reused, whereas an overlay's scene is made for one showing and retired after
 * it. Names are kept as string views in the maps, jobs and state, so the characters behind a scene
 * id must outlive the manager.
 */
#include "platform/scenes/SceneManager.h"

#include "platform/display/Shapes.h"

#include <utility>

namespace vorbela {
namespace {

constexpr Duration CROSS_FADE_TIME = 300ms;
constexpr Duration QUICK_CROSS_FADE_TIME = 150ms;
constexpr Duration OVERLAY_EFFECT_TIME = 150ms;
/// An overlay settles down from this size, so that its dim layer never leaves an edge bare.
constexpr float OVERLAY_START_SCALE = 1.2F;

} // namespace

SceneManager::SceneManager(Stage& stage)
    : stage_(stage),
      screenLayer_(stage.scenes().add<Group>()),
      overlayLayer_(stage.scenes().add<Group>()),
      changeBlocker_(stage.scenes().add<TouchBlocker>()) {
    changeBlocker_.visible = false;
}

SceneManager::~SceneManager() {
    clear();
    screenLayer_.remove();
    overlayLayer_.remove();
    changeBlocker_.remove();
}

void SceneManager::hideOverlay(OverlayEffect effect) {
    enqueue([this, effect] { closeOverlay(effect); });
}

// A screen that is still fading out counts as on show and keeps its view. The others keep their
// objects, and beginChange builds them a new view on the next visit.
void SceneManager::purgeOthers() {
    for (const auto& [name, scene] : screens_) {
        if (!isOnShow(name)) {
            discardView(*scene);
        }
    }
}

void SceneManager::removeOthers() {
    purgeOthers();
    for (auto entry = screens_.begin(); entry != screens_.end();) {
        if (isOnShow(entry->first)) {
            ++entry;
        } else {
            stage_.runtime().retire(std::move(entry->second));
            entry = screens_.erase(entry);
        }
    }
}

void SceneManager::clear() {
    jobs_.clear();
    overlay_.reset();
    screens_.clear();
    current_ = leaving_ = destination_ = {};
    changing_ = changeBlocker_.visible = false;
    screenLayer_.removeChildren();
    overlayLayer_.removeChildren();
    stage_.runtime().collect();
}

// destination_ is the newest target, not the scene on show: while A is being entered, a request
// for B is queued and a second one for B is dropped, but A may be asked for again after B.
void SceneManager::requestScene(std::string_view name, std::any params, SceneEffect effect) {
    if (knows(name) && std::exchange(destination_, name) != name) {
        enqueue([this, name, params = std::move(params), effect] { beginChange(name, params, effect); });
    }
}

void SceneManager::requestOverlay(std::string_view name, std::any params, OverlayEffect effect) {
    if (knows(name)) {
        enqueue([this, name, params = std::move(params), effect] { openOverlay(name, params, effect); });
    }
}

bool SceneManager::knows(std::string_view name) const {
    if (!factories_.contains(name)) {
        stage_.runtime().log().warn("unknown scene: " + std::string(name));
        return false;
    }
    return true;
}

void SceneManager::enqueue(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    if (!performing_) {
        perform([] {});
    }
}

// The step runs even during a change, so an overlay's fade can finish then; only the queued jobs
// wait for changing_ to fall.
void SceneManager::perform(const std::function<void()>& step) {
    performing_ = true;
    step();
    while (!changing_ && !jobs_.empty()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        job();
    }
    performing_ = false;
}

void SceneManager::beginChange(std::string_view name, std::any params, SceneEffect effect) {
    changing_ = changeBlocker_.visible = true;
    stage_.cancelTouch();
    // This has to come before current_ changes, since the overlay's end is reported to the screen
    // found under that name.
    leaveOverlayBehind();
    if (Scene* old = screen(current_)) {
        beginExit(*old);
        // Re-entry uses the same view for leaving and entering, so exited comes at once, and with
        // leaving_ empty finishChange hides nothing.
        if (name == current_) {
            old->exited();
            effect = SceneEffect::None;
        } else {
            leaving_ = current_;
        }
    }

    current_ = name;
    auto& scene = screens_[name];
    if (!scene) {
        scene = factories_.at(name)();
    }
    // Set before build, so that created can already read the parameters.
    scene->params_ = std::move(params);
    if (!scene->view_) {
        build(*scene, screenLayer_);
    }
    Node& view = scene->view();
    view.visible = true;
    view.toFront();
    scene->willEnter();

    if (effect == SceneEffect::None) {
        finishChange();
    } else {
        view.alpha = 0;
        view.animateTo({.alpha = 1},
                       {.time = effect == SceneEffect::CrossFade ? CROSS_FADE_TIME : QUICK_CROSS_FADE_TIME,
                        .onComplete = [this] { perform([this] { finishChange(); }); }});
    }
}

void SceneManager::finishChange() {
    if (Scene* old = screen(std::exchange(leaving_, {}))) {
        old->view().visible = false;
        old->exited();
    }
    changing_ = changeBlocker_.visible = false;
    // Cleared before entered runs, so that entered may ask for its own scene again; the same
    // request from willEnter is dropped. A newer target stays.
    if (destination_ == current_) {
        destination_ = {};
    }
    screen(current_)->entered();
}

// An overlay that is already fading goes on doing so, but its screen hears of the end before it leaves.
void SceneManager::leaveOverlayBehind() {
    // screenTold then stops disposeOverlay from reporting the same end to the new screen when the
    // fade is over.
    if (overlay_ && overlay_->closing) {
        tellScreenOverlayClosed();
    } else {
        closeOverlay(OverlayEffect::None);
    }
}

void SceneManager::openOverlay(std::string_view name, std::any params, OverlayEffect effect) {
    closeOverlay(OverlayEffect::None);
    stage_.cancelTouch();

    Node& frame = overlayLayer_.add<Group>();
    frame.add<TouchBlocker>();
    // Scaling acts about the middle of the screen while the view keeps screen coordinates: at
    // scale 1.2, a point 100 from the middle starts 120 from it.
    Node& zoom = frame.addAt<Group>(SCREEN_CENTER);
    overlay_ = Overlay{name, factories_.at(name)(), frame};
    Scene& scene = *overlay_->scene;
    scene.params_ = std::move(params);
    build(scene, zoom.addAt<Group>(-SCREEN_CENTER));
    scene.willEnter();
    if (Scene* below = screen(current_)) {
        below->overlayOpened(name);
    }

    if (effect == OverlayEffect::None) {
        scene.entered();
        return;
    }
    overlay_->effect = zoom.animateFrom(
        zoom, {.scale = OVERLAY_START_SCALE, .alpha = 0},
        {.time = OVERLAY_EFFECT_TIME, .easing = easing::outQuad, .onComplete = [this, &scene] {
             perform([&scene] { scene.entered(); });
         }});
}

// The closing flag lets willExit run once per overlay. A call with None during the fade skips that
// part and disposes of the overlay at once; another Animated call changes nothing.
void SceneManager::closeOverlay(OverlayEffect effect) {
    if (overlay_ && !std::exchange(overlay_->closing, true)) {
        overlay_->effect.cancel();
        overlay_->frame->add<TouchBlocker>();
        beginExit(*overlay_->scene);
        if (effect == OverlayEffect::Animated) {
            overlay_->frame->animateTo({.alpha = 0}, {.time = OVERLAY_EFFECT_TIME, .onComplete = [this] {
                                                          perform([this] { disposeOverlay(); });
                                                      }});
        }
    }
    if (overlay_ && effect == OverlayEffect::None) {
        disposeOverlay();
    }
}

void SceneManager::tellScreenOverlayClosed() {
    if (Scene* below = screen(current_); below && !std::exchange(overlay_->screenTold, true)) {
        below->overlayClosed(overlay_->name);
    }
}

void SceneManager::disposeOverlay() {
    overlay_->scene->exited();
    tellScreenOverlayClosed();
    discardView(*overlay_->scene);
    overlay_->frame.remove();
    // Handed to the runtime because the request that led here may come from the scene's own code,
    // still on the call stack.
    stage_.runtime().retire(std::move(overlay_->scene));
    overlay_.reset();
}

void SceneManager::build(Scene& scene, Node& parent) {
    scene.view_ = parent.add<Group>();
    scene.created();
}

void SceneManager::beginExit(Scene& scene) {
    scene.willExit();
    scene.visit_.clear();
}

void SceneManager::discardView(Scene& scene) {
    if (scene.view_) {
        scene.destroyed();
        scene.visit_.clear();
        scene.view_.remove();
    }
}

Scene* SceneManager::screen(std::string_view name) const {
    const auto entry = screens_.find(name);
    return entry != screens_.end() ? entry->second.get() : nullptr;
}

} // namespace vorbela

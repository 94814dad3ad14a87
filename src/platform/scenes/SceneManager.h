#pragma once

#include "platform/display/Stage.h"
#include "platform/scenes/Scene.h"

#include <deque>
#include <map>

namespace vorbela {

enum class SceneEffect { None, CrossFade, QuickCrossFade };

/// With `Animated`, an overlay zooms and fades in, and fades out, in 150 ms.
enum class OverlayEffect { None, Animated };

/// Shows one full screen and at most one modal overlay above it.
///
/// A change of scene runs: the overlay closes, old `willExit`, new `created` (if it has no view), new
/// `willEnter`, the effect, old `exited`, new `entered`. No touch gets through meanwhile. What is asked for
/// during a change, or from inside a handler, waits its turn; a request for the scene that is just being
/// entered is dropped.
///
/// An overlay is made anew for each showing: `created`, `willEnter`, the screen's `overlayOpened`, the
/// effect, `entered`; and in the end `willExit`, the effect, `exited`, the screen's `overlayClosed`,
/// `destroyed`.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Stage& stage);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    template <class Params>
    void define(const SceneId<Params>& id, Factory factory) {
        factories_.insert_or_assign(id.name, std::move(factory));
    }

    /// Going to the current scene leaves and enters it again, without an effect.
    template <class Params>
    void goTo(SceneId<Params> id, std::type_identity_t<Params> params = {},
              SceneEffect effect = SceneEffect::CrossFade) {
        requestScene(id.name, std::move(params), effect);
    }

    /// Replaces the overlay that is shown.
    template <class Params>
    void showOverlay(SceneId<Params> id, std::type_identity_t<Params> params = {},
                     OverlayEffect effect = OverlayEffect::Animated) {
        requestOverlay(id.name, std::move(params), effect);
    }

    void hideOverlay(OverlayEffect effect = OverlayEffect::Animated);

    /// Discards the views of all screens but the current one.
    void purgeOthers();
    /// Also destroys their objects, so that each starts afresh.
    void removeOthers();
    /// Destroys every scene and overlay, with no further events. For the end of the application.
    void clear();

    /// The full screen that shows or is being entered; empty before the first.
    std::string_view currentName() const { return current_; }
    /// Empty when there is none.
    std::string_view overlayName() const { return overlay_ ? overlay_->name : std::string_view(); }

    template <class Params>
    bool isCurrent(SceneId<Params> id) const {
        return current_ == id.name;
    }

private:
    struct Overlay {
        std::string_view name;
        std::unique_ptr<Scene> scene;
        /// Holds the view and the sheet that makes it modal.
        NodeRef<> frame;
        Transition effect;
        bool closing = false;
        bool screenTold = false;
    };

    void requestScene(std::string_view name, std::any params, SceneEffect effect);
    void requestOverlay(std::string_view name, std::any params, OverlayEffect effect);
    bool knows(std::string_view name) const;
    void enqueue(std::function<void()> job);
    /// Runs a step that calls handlers, then what they asked for.
    void perform(const std::function<void()>& step);

    void beginChange(std::string_view name, std::any params, SceneEffect effect);
    void finishChange();
    void leaveOverlayBehind();
    void openOverlay(std::string_view name, std::any params, OverlayEffect effect);
    void closeOverlay(OverlayEffect effect);
    void tellScreenOverlayClosed();
    void disposeOverlay();

    static void build(Scene& scene, Node& parent);
    static void beginExit(Scene& scene);
    static void discardView(Scene& scene);
    Scene* screen(std::string_view name) const;
    bool isOnShow(std::string_view name) const { return name == current_ || name == leaving_; }

    Stage& stage_;
    Node& screenLayer_;
    Node& overlayLayer_;
    Node& changeBlocker_;
    std::map<std::string_view, Factory> factories_;
    std::map<std::string_view, std::unique_ptr<Scene>> screens_;
    std::string_view current_;
    std::string_view leaving_;
    std::optional<Overlay> overlay_;

    std::deque<std::function<void()>> jobs_;
    /// The scene that the last request is heading for, until it has been entered.
    std::string_view destination_;
    bool changing_ = false;
    bool performing_ = false;
};

} // namespace vorbela

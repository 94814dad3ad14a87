#pragma once

#include "platform/display/Node.h"

#include <any>
#include <string_view>

namespace vorbela {

struct NoParams {};

/// The name of a scene, with the type of the parameters that it takes.
template <class Params = NoParams>
struct SceneId {
    std::string_view name;
};

/// A full screen or an overlay. The scene manager calls the eight handlers; the object outlives its view,
/// which exists from `created` to `destroyed` and may be built more than once.
class Scene {
public:
    explicit Scene(Runtime& runtime) : visit_(runtime) {}
    virtual ~Scene() = default;

protected:
    virtual void created() = 0;
    virtual void willEnter() {}
    virtual void entered() {}
    virtual void willExit() {}
    virtual void exited() {}
    virtual void destroyed() {}
    virtual void overlayOpened(std::string_view /*name*/) {}
    virtual void overlayClosed(std::string_view /*name*/) {}

    /// In screen coordinates.
    Node& view() const { return *view_; }

    /// What the opener passed, typed by this scene's own id.
    template <class Params>
    const Params& params(SceneId<Params> /*id*/) const {
        return *std::any_cast<Params>(&params_);
    }

    /// Owns what must not outlast this visit: it is cleared right after `willExit`.
    Scope visit_;

private:
    friend class SceneManager;

    NodeRef<> view_;
    std::any params_;
};

} // namespace vorbela

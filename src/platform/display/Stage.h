#pragma once

#include "platform/display/Node.h"

namespace vorbela {

/// The root of the display tree. The host draws it and hands it the finger.
class Stage {
public:
    /// One thing on the screen, at its centre.
    struct Sight {
        Caption caption;
        Vec2 center;
    };

    explicit Stage(Runtime& runtime);

    Runtime& runtime() const { return root_.runtime(); }

    /// The layer of the scenes and their overlays.
    Node& scenes() const { return scenes_; }
    /// The layer above every scene and overlay.
    Node& top() const { return top_; }
    /// The host's own layer, above all of the application's.
    Node& system() const { return system_; }

    /// Replaces what the list holds, keeping its memory.
    void render(DrawList& list) const;

    void touch(Touch::Phase phase, Vec2 position);
    void wheel(Vec2 position, float points);
    /// Ends the present touch for whoever holds it; its later phases go to nobody.
    void cancelTouch();

    /// What shows of a layer, back to front. A text counts as one, whatever it is made of.
    std::vector<Sight> look(const Node& layer) const;
    std::size_t objectCount() const;

private:
    /// The nodes under a point, front to back, each before its parent.
    std::vector<NodeRef<>> nodesAt(Vec2 point);
    void offer(const Touch& touch);
    void deliverToHolder(const Touch& touch);
    void letAncestorsIntercept(const Touch& touch);

    Group root_;
    Node& scenes_;
    Node& top_;
    Node& system_;

    /// The last phase of the touch in progress.
    std::optional<Touch> touch_;
    NodeRef<> holder_;
    /// How the holder came by the touch. A holder that is removed takes the rest of the touch with it.
    enum class Hold { None, Focus, Tap } hold_ = Hold::None;
};

} // namespace vorbela

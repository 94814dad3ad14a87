#pragma once

#include "platform/display/Node.h"

namespace vorbela {

/// A window onto taller content, moved by a drag, a fling or the wheel. A drag that starts on a button in the
/// content scrolls and does not press it.
class ScrollView : public Container {
public:
    ScrollView(Runtime& runtime, Vec2 size);

    /// Its origin is the top-left corner of the content.
    Node& content() const { return content_; }
    void setContentHeight(float height);
    /// Of the window.
    void setHeight(float height);

    /// How much of the content lies above the window.
    float offset() const { return offset_; }
    void scrollTo(float offset);

    bool intercepts(const Touch& touch) override;

protected:
    /// The offset or the content's height has changed.
    virtual void scrolled() {}

private:
    bool dragged(const Touch& touch);
    void fling();

    Node& content_;
    float contentHeight_ = 0;
    float offset_ = 0;

    struct Drag {
        float startOffset = 0;
        Duration movedAt{};
        /// Points a second.
        float speed = 0;
    };
    std::optional<Drag> drag_;
    Transition glide_;
};

} // namespace vorbela

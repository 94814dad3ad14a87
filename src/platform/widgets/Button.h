#pragma once

#include "platform/display/NineSlice.h"
#include "platform/display/Text.h"

namespace vorbela {

struct ButtonOptions {
    /// Without a picture the button is only its label.
    Picture normal;
    /// Shown while held; absent: the normal one.
    Picture pressed;
    /// Absent: the normal picture's.
    std::optional<Vec2> size;
    /// The corners that do not stretch.
    Border border;
    std::string label;
    /// A label with no width of its own shrinks to fit the button.
    TextStyle labelStyle;
    Vec2 labelOffset;
    std::optional<Color> pressedLabelColor;
    /// How far the label moves down while held.
    float labelSink = 0;
    /// Laid over the button while held.
    std::optional<Color> pressedTint;
    std::function<void()> onRelease;
};

/// A picture with a label that acts when a finger that came down on it lifts on it.
class Button : public NineSlice {
public:
    Button(Runtime& runtime, ButtonOptions options);

    std::function<void()> onRelease;
    /// The part of the button that a finger can come down on, for a picture with clear margins; absent: all
    /// of it.
    std::optional<Rect> touchArea;

    /// A disabled button lets touches pass.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setLabel(std::string_view text) { label_.setText(text); }
    Text& label() const { return label_; }
    /// Holds the label. What is added to it sinks with the label.
    Node& face() const { return face_; }

private:
    bool touched(const Touch& touch);
    void showPressed(bool pressed);

    ButtonOptions options_;
    Node& face_;
    Text& label_;
    bool enabled_ = true;
    bool held_ = false;
};

} // namespace vorbela

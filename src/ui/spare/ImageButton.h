#pragma once

#include "platform/data/Sandbox.h"
#include "platform/display/Node.h"
#include "ui/spare/Rgba.h"

#include <variant>

namespace vorbela {

class SoundManager;

/// A button of up to three images and a caption, all centred on its origin.
class ImageButton : public Group {
public:
    /// An inactive button looks enabled, and lets touches pass.
    enum class Status { Enabled, Disabled, Inactive };

    /// None, a picture file, or a display object, which the button takes over.
    using Face = std::variant<std::monostate, FileRef, NodeRef<>>;

    /// A finger has lifted inside the button.
    struct Release {
        std::optional<std::string> id;
    };

    struct Options {
        Face normal;
        Face over;
        Face disabled;
        std::string text;
        float size = 20;
        std::string font = SYSTEM_FONT_BOLD;
        Rgba textColor;
        /// How far down the caption is moved.
        float offset = 0;
        bool emboss = false;
        /// Each handler answers whether the touch is taken. A press that is not goes to what lies behind.
        std::function<bool(const Touch&)> onPress;
        std::function<bool(const Touch&)> onRelease;
        /// Takes the place of those two, and makes a press click.
        std::function<bool(const Release&)> onEvent;
        Vec2 at;
        std::optional<std::string> id;
    };

    ImageButton(Runtime& runtime, SoundManager& sound, Options options);

    Status status() const { return status_; }
    void setEnabled(bool enabled);
    /// Changes the look and the status as `setEnabled` does, but not whether touches are handled.
    void setToggle(bool enabled);
    /// From enabled to inactive, and back.
    void removeListeners();
    void resumeListeners();
    void setText(std::string_view text);

private:
    Node* addFace(const Face& face);
    void showStatus(Status status);
    void setListening(bool listening);
    void showPressed(bool pressed);
    bool press(const Touch& touch);
    bool follow(const Touch& touch);

    SoundManager& sound_;
    Options options_;
    Node* normal_;
    Node* over_;
    Node* disabled_;
    Node& caption_;
    Status status_ = Status::Enabled;
    /// While a finger holds the button: its bounds on the screen.
    std::optional<Rect> held_;
};

inline ImageButton& newButton(Node& parent, SoundManager& sound, ImageButton::Options options) {
    return parent.add<ImageButton>(sound, std::move(options));
}

} // namespace vorbela

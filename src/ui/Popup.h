#pragma once

#include "ui/Kit.h"

namespace vorbela {

enum class PopupStyle { Plain, Objectives, Party };

/// Each button exists only when it has an action. The popup does not close itself.
struct PopupOptions {
    std::string title;
    std::string text;
    /// The height into which the text must fit; absent: all that the buttons leave.
    std::optional<float> textHeight;
    /// Of the middle piece.
    float height = 100;
    std::function<void()> onClose;
    std::function<void()> onConfirm;
    /// Only together with `onConfirm`.
    std::function<void()> onCancel;
    PopupStyle style = PopupStyle::Plain;
};

/// The panel under every dialog of the game. Its origin is the middle of its top edge.
class Popup : public Group {
public:
    /// Where the content begins, below the header.
    static constexpr float CONTENT_Y = 50;

    Popup(Runtime& runtime, Kit kit, PopupOptions options);

    float width() const { return width_; }
    /// Down to the end of the body, without the lip.
    float height() const { return height_; }

private:
    void addPieces(Kit kit, const std::string& prefix, float middleHeight);
    void addPartyPieces(Kit kit, float bodyHeight);
    void addTitle(Kit kit, const std::string& title);
    void addButtonRow(Kit kit, PopupOptions& options);

    float width_ = 0;
    float height_ = 0;
};

/// The game's activity spinner, already turning.
Node& createSpinner(Node& parent);

} // namespace vorbela

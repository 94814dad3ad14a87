#pragma once

#include "ui/Kit.h"

// Ready-made panels that no screen of the quiz uses. Whoever does registers the frames that they name.

namespace vorbela {

/// A line of help along the bottom of the window.
class HelpStrip : public Group {
public:
    HelpStrip(Runtime& runtime, Kit kit, std::string_view text, float height);

    void update(std::string_view text) { label_->setText(text); }

private:
    Text* label_ = nullptr;
};

/// A wide panel of help with a "do not show again" box. Its origin is the middle of its top edge.
class HelpPanel : public Group {
public:
    /// `height` is that of the middle piece; `onToggle` gets the box's new state.
    HelpPanel(Runtime& runtime, Kit kit, std::string_view text, float height,
              std::function<void(bool)> onToggle);
};

/// The end of a match between two avatars. Its origin is the middle of its top edge.
class EndingPopup : public Group {
public:
    struct Outcome {
        int points = 0;
        std::string opponent;
        bool won = false;
    };

    EndingPopup(Runtime& runtime, Kit kit, const Outcome& outcome, std::function<void()> onClose);
};

} // namespace vorbela

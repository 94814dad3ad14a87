#pragma once

#include "platform/device/Dialogs.h"
#include "platform/display/Node.h"

namespace vorbela::host {

/// An alert as the system draws it: a plain card over a dimmed screen, which takes every touch. Short labels
/// stand side by side and others below one another; what is too long for the screen scrolls.
class SystemSheet : public Group {
public:
    /// As much of a text as a reader takes from an alert, some forty lines: a longer one is cut, with "…".
    static constexpr std::size_t MOST_TEXT_BYTES = 2000;
    static std::string heldText(std::string text);

    /// `onButton` gets the index of the button that is pressed. The sheet does not remove itself.
    SystemSheet(Runtime& runtime, const Alert& alert, const std::function<void(int)>& onButton);
};

} // namespace vorbela::host

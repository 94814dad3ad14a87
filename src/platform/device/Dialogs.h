#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <vector>

namespace vorbela {

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

/// The system's own alerts. They stack above everything, take every touch, and stop no timer.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// The alert stays until a button is pressed, whose index (from 0) goes to `onButton`, or until the owner
    /// of `onButton` ends. Ending the owner is how an alert without buttons is removed. Of two or more
    /// buttons the last is the one that cancels: the back key chooses it. An alert with one button ignores
    /// that key.
    virtual void show(Alert alert, Callback<int> onButton) = 0;

    /// An alert whose buttons only close it.
    void tell(Alert alert) { show(std::move(alert), {}); }
};

} // namespace vorbela

#pragma once

#include "platform/device/Dialogs.h"
#include "platform/runtime/Owner.h"

namespace vorbela::host {

struct Confirmation {
    std::string title;
    std::string text;
    /// The button beside "Annulla".
    std::string accept;
};

/// Asks the player, and tells `onAnswer` whether the player accepted. The dialog ends with `owner`.
inline void confirm(Dialogs& dialogs, Owner& owner, Confirmation question,
                    std::function<void(bool)> onAnswer) {
    dialogs.show(
        {std::move(question.title), std::move(question.text), {std::move(question.accept), "Annulla"}},
        owner.bind([onAnswer = std::move(onAnswer)](int button) { onAnswer(button == 0); }));
}

} // namespace vorbela::host

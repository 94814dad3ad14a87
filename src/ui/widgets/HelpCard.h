#pragma once

#include "managers/quiz/VROHelp.h"
#include "ui/Kit.h"

namespace vorbela {

/// Raised on the event bus when a help card is tapped.
struct HelpEvent {
    VROHelp helpType = VROHelp::AnswerForMe;
};

/// One help with its price. It takes no taps until it is enabled.
class HelpCard : public Group {
public:
    HelpCard(Runtime& runtime, Kit kit, VROHelp help);

    /// A used card is never enabled again by its panel.
    bool used = false;

    void setEnabled(bool enabled);
    void tap() { runtime().events().raise(HelpEvent{help_}); }
    /// Takes no more taps, and keeps its look.
    void clear() { onTap = nullptr; }

private:
    VROHelp help_;
};

} // namespace vorbela

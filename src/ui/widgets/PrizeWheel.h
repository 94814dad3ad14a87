#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// The wheel of tokens, whose upper half shows above the bottom of the screen. It only turns: where it stops
/// decides nothing.
class PrizeWheel : public Group {
public:
    /// It starts disabled.
    PrizeWheel(Runtime& runtime, Kit kit, std::function<void()> onSwipe, std::function<void()> onStop);

    /// Turns whether it is enabled or not. `done` takes the place of `onStop` for this turn.
    void spin(std::function<void()> done = {});
    /// Whether it takes swipes.
    void setEnabled(bool enabled);

private:
    std::function<void()> onSwipe_;
    std::function<void()> onStop_;
};

} // namespace vorbela

#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// The caption and the arrows that invite a swipe on the wheel.
class SpinIndicator : public Group {
public:
    SpinIndicator(Runtime& runtime, Kit kit);

    void startAnimation();
    /// The arrows stay as bright as they are.
    void stopAnimation() { blinking_.clear(); }

private:
    std::vector<Node*> arrows_;
    Scope blinking_;
};

} // namespace vorbela

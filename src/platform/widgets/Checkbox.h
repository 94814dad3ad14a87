#pragma once

#include "platform/display/Node.h"

namespace vorbela {

/// A box that a press ticks and unticks.
class Checkbox : public Node {
public:
    /// `onPress` gets the new state.
    Checkbox(Runtime& runtime, bool on, std::function<void(bool)> onPress);

    bool isOn;

    std::optional<Caption> caption() const override {
        return Caption{Caption::Kind::Image, isOn ? "checkbox_on" : "checkbox_off"};
    }

protected:
    void draw(const Canvas& canvas) const override;
};

} // namespace vorbela

#pragma once

#include "platform/display/Node.h"

namespace vorbela {

/// A short message that slides in at the top of the window. Add it to the stage's top layer.
class Toast : public Group {
public:
    /// Without a duration it stays until it is destroyed.
    Toast(Runtime& runtime, const std::optional<std::string>& text, std::optional<Duration> duration = {});

    /// Slides out, then removes itself.
    void destroy();

private:
    Node& banner_;
    Transition slide_;
};

} // namespace vorbela

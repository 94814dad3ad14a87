#pragma once

#include "platform/display/Image.h"

namespace vorbela {

/// A picture that turns in steps while something is under way. It starts turning.
class Spinner : public Image {
public:
    Spinner(Runtime& runtime, Picture shown, Vec2 size, float stepDegrees, Duration stepTime)
        : Image(runtime, std::move(shown), size), turning_(every(stepTime, [this, stepDegrees] {
              rotation = std::fmod(rotation + stepDegrees, 360.F);
          })) {}

    void start() { turning_.resume(); }
    void stop() { turning_.pause(); }

private:
    Timer turning_;
};

} // namespace vorbela

#pragma once

#include "platform/display/Text.h"
#include "ui/Kit.h"
#include "ui/widgets/Arc.h"

namespace vorbela {

/// The seconds left in the climb's present phase, in a ring that fills as they go.
class ClimbClock : public Group {
public:
    ClimbClock(Runtime& runtime, Kit kit);

    void updateTimer(int secondsLeft, int phaseSeconds);

private:
    Arc* sector_ = nullptr;
    Text* label_ = nullptr;
};

} // namespace vorbela

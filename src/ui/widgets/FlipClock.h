#pragma once

#include "platform/display/Node.h"
#include "ui/Kit.h"

namespace vorbela {

/// The time that is left, in hours and minutes on four cells. Its origin is the middle of the cells.
class FlipClock : public Group {
public:
    FlipClock(Runtime& runtime, Kit kit);

    /// The digits fade in one after another, the last one first. Seconds are dropped.
    void show(std::chrono::seconds left);

private:
    void fitDigits();

    FXText* digits_ = nullptr;
};

} // namespace vorbela

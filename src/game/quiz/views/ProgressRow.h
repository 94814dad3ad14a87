#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// The tag of the transitions of the climb's view.
inline constexpr const char* CLIMB_TAG = "scalata";

/// One square for each question of the climb, and a marker that pushes down those already climbed.
class ProgressRow : public Group {
public:
    ProgressRow(Runtime& runtime, Kit kit);

    /// Both count from 1. `furthest` is 0 until the first question has been passed.
    void update(int current, int furthest);

private:
    Kit kit_;
    std::vector<Image*> squares_;
    Node* marker_ = nullptr;
    /// The square on which the marker stands; 0 is the start of the row.
    int markerSquare_ = 0;
};

} // namespace vorbela

#pragma once

#include "ui/Kit.h"
#include "ui/widgets/Arc.h"

namespace vorbela {

/// A percentage, as a figure inside a ring that fills up.
class ProgressRing : public Group {
public:
    ProgressRing(Runtime& runtime, Kit kit, int percent = 0);

    void update(int percent);

private:
    Arc* circle_ = nullptr;
    FXText* label_ = nullptr;
};

} // namespace vorbela

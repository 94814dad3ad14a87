#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// One small bar for each question of a set: green if it was answered right, red if wrong, else blue.
class SetDisplay : public Group {
public:
    SetDisplay(Runtime& runtime, Kit kit);

    void update(const std::vector<bool>& answers);

private:
    Kit kit_;
    std::vector<Image*> bars_;
};

} // namespace vorbela

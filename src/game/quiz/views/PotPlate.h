#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// The climb's pot, on a plate whose colour tells how safe it is.
class PotPlate : public Group {
public:
    enum class Status { Yellow, Blue, Green, Red, Frozen };

    PotPlate(Runtime& runtime, Kit kit);

    void update(int pot) { label_.setText(std::to_string(pot)); }
    void setStatus(Status status);

private:
    Kit kit_;
    Image& plate_;
    Text& label_;
};

} // namespace vorbela

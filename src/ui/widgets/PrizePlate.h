#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// An amount of coins, and of diamonds if there are any, on a plate that grows to hold it. It starts anchored
/// at its left edge.
class PrizePlate : public Node {
public:
    /// Without a frame, the plate says "PREMIO". Without coins, it shows only their sign.
    PrizePlate(Runtime& runtime, Kit kit, std::optional<int> coins, int diamonds = 0,
               std::optional<std::string_view> frame = {});

    void update(std::optional<int> coins, int diamonds = 0);

    Image& base() const { return base_; }
    FXText& label() const { return label_; }

private:
    float labelLeft_;
    Image& base_;
    FXText& label_;
};

} // namespace vorbela

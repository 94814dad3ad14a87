#pragma once

#include "Box.h"

#include <span>

namespace vorbela::assets {

/// A box that wants room on a sheet. A pinned one has chosen its place.
struct Slot {
    Box box;
    bool pinned = false;
};

/// Places every slot that is not pinned, `gap` apart or as near to that as the sheet allows.
/// False if they do not fit even when they touch, or a pinned one leaves the sheet or covers another.
[[nodiscard]] bool pack(std::span<Slot* const> slots, int width, int height, int gap);

} // namespace vorbela::assets

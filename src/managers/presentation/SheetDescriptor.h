#pragma once

#include "platform/display/ImageSheet.h"

namespace vorbela {

/// The frames of an image sheet, as the resource "sprites/NAME.json" lists them.
struct SheetDescriptor {
    Vec2 contentSize;
    std::vector<Frame> frames;

    static std::optional<SheetDescriptor> parse(std::string_view json);
};

} // namespace vorbela

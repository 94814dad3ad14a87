#pragma once

#include "platform/data/Sandbox.h"
#include "platform/display/Image.h"

namespace vorbela {

/// Adds a picture with its reference point at `at`. One of a backdrop's size is centred on the screen
/// instead.
inline Image& newGfx(Node& parent, const std::string& file, Vec2 size, Vec2 at,
                     Vec2 referencePoint = anchors::TOP_LEFT) {
    constexpr Vec2 UPRIGHT_BACKDROP{BACKDROP.height, BACKDROP.width};
    const bool isBackdrop = size == BACKDROP.size() || size == UPRIGHT_BACKDROP || size.y == SCREEN_SIZE.y;
    auto& image = parent.addAt<Image>(isBackdrop ? SCREEN_CENTER : at, FileRef{file}, size);
    image.anchor = isBackdrop ? anchors::CENTER : referencePoint;
    return image;
}

} // namespace vorbela

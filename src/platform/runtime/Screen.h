#pragma once

#include "platform/core/Geometry.h"

namespace vorbela {

/// The logical screen, in points. It always shows whole, in the middle of the window.
inline constexpr Vec2 SCREEN_SIZE{480, 320};
inline constexpr Vec2 SCREEN_CENTER = SCREEN_SIZE / 2;

/// The most that a window of another shape shows around the logical screen. Beyond it the window is black.
inline constexpr Rect BACKDROP = Rect::around(SCREEN_CENTER, {570, 380});

/// How the logical screen lies in the window. Raised on the event bus when that changes.
struct Screen {
    /// The part of the plane that shows, in points: from the logical screen up to the backdrop.
    Rect visible = Rect::at({}, SCREEN_SIZE);
    float pixelsPerPoint = 1;
    Vec2 pixelSize = SCREEN_SIZE;

    static Screen fittedTo(Vec2 pixelSize) {
        const float scale = std::fmin(pixelSize.x / SCREEN_SIZE.x, pixelSize.y / SCREEN_SIZE.y);
        return {Rect::around(SCREEN_CENTER, pixelSize / scale).intersected(BACKDROP), scale, pixelSize};
    }

    /// From points to the window's pixels.
    Transform toPixels() const {
        return Transform::from(pixelSize / 2 - SCREEN_CENTER * pixelsPerPoint, 0,
                               {pixelsPerPoint, pixelsPerPoint});
    }

    /// What the names of the pictures that suit this scale end in, before their extension.
    const char* imageSuffix() const {
        return pixelsPerPoint >= 3.8F ? "@4x" : pixelsPerPoint >= 1.8F ? "@2x" : "";
    }
};

} // namespace vorbela

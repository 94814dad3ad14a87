#pragma once

#include "platform/display/DrawList.h"

#include <span>
#include <string_view>

namespace vorbela {

/// A second colour that a fill turns into, from one side of an object to the other.
struct Gradient {
    enum class Direction { Down, Up, Left, Right };

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

/// A flat colour, or a gradient across a box.
struct Paint {
    Color color = WHITE;
    std::optional<Gradient> gradient;
    Rect box;

    Color at(Vec2 point) const;
};

/// Where a display object draws itself, in its own coordinates. It carries what the object inherits.
struct Canvas {
    DrawList& list;
    Transform transform;
    Color tint = WHITE;
    Blend blend = Blend::Normal;
    /// On the screen.
    std::optional<Rect> clip;

    void picture(const std::shared_ptr<const Texture>& texture, const Rect& source, const Rect& box,
                 const Paint& paint = {}) const;
    /// Fills an outline, with a smooth edge. Every point must be in sight of the first.
    void polygon(std::span<const Vec2> points, const Paint& paint) const;
    /// A smooth line along a closed outline, half on each side of it.
    void outline(std::span<const Vec2> points, const Stroke& stroke) const;
    void text(std::string_view line, const Font& font, Vec2 topLeft, Color color,
              const Stroke& outline = {}) const;

    /// Keeps all later drawing inside the upright rectangle around `box`.
    void clipTo(const Rect& box);
};

/// The outline of a rectangle with round corners, clockwise.
std::vector<Vec2> roundedOutline(const Rect& box, float radius);

} // namespace vorbela

#pragma once

#include "platform/display/Node.h"

namespace vorbela {

/// A filled and perhaps stroked outline. A transparent one still takes touches.
class Shape : public Node {
public:
    Color fill;
    /// Takes the place of `fill`.
    std::optional<Gradient> gradient;
    Stroke stroke;

protected:
    Shape(Runtime& runtime, Vec2 size, Color fill) : Node(runtime, size), fill(fill) {}

    void drawOutline(const Canvas& canvas, std::span<const Vec2> points) const {
        canvas.polygon(points, {fill, gradient, box()});
        canvas.outline(points, stroke);
    }
};

class Rectangle : public Shape {
public:
    Rectangle(Runtime& runtime, Vec2 size, Color fill = WHITE, float cornerRadius = 0)
        : Shape(runtime, size, fill), cornerRadius(cornerRadius) {}

    float cornerRadius;

protected:
    void draw(const Canvas& canvas) const override {
        drawOutline(canvas, roundedOutline(box(), cornerRadius));
    }
};

class Circle : public Rectangle {
public:
    Circle(Runtime& runtime, float radius, Color fill = WHITE)
        : Rectangle(runtime, {2 * radius, 2 * radius}, fill, radius) {}
};

/// A polygon whose points are all in sight of the first, as those of a sector are of its centre.
/// It starts anchored at the origin of its points.
class Polygon : public Shape {
public:
    Polygon(Runtime& runtime, std::vector<Vec2> points, Color fill = WHITE);

    /// Also anchors it at the origin of the new points.
    void setPoints(std::vector<Vec2> points);

protected:
    void draw(const Canvas& canvas) const override { drawOutline(canvas, points_); }

private:
    /// From the middle of the box.
    std::vector<Vec2> points_;
};

/// An unseen sheet over the whole window that keeps every touch and the wheel from what is behind it.
class TouchBlocker : public Node {
public:
    explicit TouchBlocker(Runtime& runtime);
};

} // namespace vorbela

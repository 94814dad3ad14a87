/*
 * Turns shapes, pictures and text in an object's own coordinates into commands at the end of the
 * draw list, with the transform, tint, blend and clip of that moment. Fills and outlines share one
 * path: a contour moves the points to the screen, rings shift them outwards or inwards, and
 * triangles fill the space within or between rings. Soft edges come from rings whose alpha is 0.
 */
#include "platform/display/Canvas.h"

#include <algorithm>

namespace vorbela {
namespace {

/// A closed outline on the screen, which can be moved outwards or inwards.
class Contour {
public:
    Contour(std::span<const Vec2> points, const Transform& transform) {
        for (const Vec2 point : points) {
            points_.push_back(transform.apply(point));
        }
        // The sign of the area tells which way the points run, since a mirroring transform can
        // reverse them. Clockwise on the screen is positive.
        float doubleArea = 0;
        for (std::size_t i = 0; i < size(); ++i) {
            doubleArea += points_[i].x * points_[next(i)].y - points_[next(i)].x * points_[i].y;
        }
        outwards_ = doubleArea < 0 ? -1 : 1;
        flat_ = std::abs(doubleArea) < 1e-3F;
    }

    std::size_t size() const { return points_.size(); }
    std::size_t next(std::size_t i) const { return (i + 1) % size(); }
    bool flat() const { return flat_; }

    bool isUprightBox() const {
        const auto upright = [this](std::size_t i) {
            return points_[i].x == points_[next(i)].x || points_[i].y == points_[next(i)].y;
        };
        return size() == 4 && upright(0) && upright(1) && upright(2) && upright(3);
    }

    /// The outline `distance` further out, with one colour for each point.
    std::vector<Vertex> ring(float distance, const auto& colorOf) const {
        // Caps the mitre at twice the distance, so that sharp corners grow no long spikes. At a
        // right angle the square of `mean` is 0.5 and the point moves 1.41 times the distance;
        // below 60 degrees the cap takes over.
        constexpr float SHARPEST_MITRE = 0.25F;
        std::vector<Vertex> vertices;
        for (std::size_t i = 0; i < size(); ++i) {
            // The second normal belongs to an edge walked backwards, so it points inwards and is
            // subtracted.
            const Vec2 mean = (normal(i, 1) - normal(i, size() - 1)) / 2;
            const Vec2 mitre = mean / std::max(mean.x * mean.x + mean.y * mean.y, SHARPEST_MITRE);
            vertices.push_back({points_[i] + mitre * distance, colorOf(i)});
        }
        return vertices;
    }

private:
    /// Of the edge to the next point, in strides round the outline, that lies elsewhere. Points coincide
    /// where two round corners meet.
    Vec2 normal(std::size_t from, std::size_t stride) const {
        // A stride of `size() - 1` is one step back, modulo the size.
        for (std::size_t to = (from + stride) % size(); to != from; to = (to + stride) % size()) {
            const Vec2 along = points_[to] - points_[from];
            if (const float length = along.length(); length > 1e-3F) {
                return Vec2{along.y, -along.x} * (outwards_ / length);
            }
        }
        return {};
    }

    std::vector<Vec2> points_;
    float outwards_ = 1;
    bool flat_ = false;
};

// Both rings need the same number of points in the same order. Each edge becomes two triangles,
// and the last point joins the first.
void addBand(DrawMesh& mesh, const std::vector<Vertex>& inner, const std::vector<Vertex>& outer) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t j = (i + 1) % inner.size();
        mesh.vertices.insert(mesh.vertices.end(),
                             {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
    }
}

} // namespace

Color Paint::at(Vec2 point) const {
    if (!gradient || box.empty()) {
        return color.clamped();
    }
    using enum Gradient::Direction;
    const Gradient::Direction way = gradient->direction;
    const Vec2 shares = (point - box.topLeft()) / box.size();
    // `Left` and `Up` run against the axis: in a box 200 wide from x = 100, x = 150 gives 0.25,
    // which `Left` turns into 0.75.
    const float share = way == Down || way == Up ? shares.y : shares.x;
    return gradient->from.clamped().mixed(gradient->to.clamped(),
                                          way == Down || way == Right ? share : 1 - share);
}

void Canvas::picture(const std::shared_ptr<const Texture>& texture, const Rect& source, const Rect& box,
                     const Paint& paint) const {
    const auto corner = [&](Vec2 point) { return Vertex{transform.apply(point), paint.at(point) * tint}; };
    list.commands.push_back(
        {DrawPicture{texture,
                     source,
                     {corner(box.topLeft()), corner({box.right(), box.y}),
                      corner({box.right(), box.bottom()}), corner({box.x, box.bottom()})}},
         blend, clip});
}

void Canvas::polygon(std::span<const Vec2> points, const Paint& paint) const {
    const Contour contour(points, transform);
    if (contour.flat() || (!paint.gradient && paint.color.a <= 0)) {
        return;
    }
    // The edge fades over one pixel. Upright boxes stay hard, so that neighbours meet without a seam.
    const float fringe = contour.isUprightBox() ? 0 : 0.5F / list.pixelsPerPoint;
    // Colours are taken at the untransformed points, because the gradient's box is in the object's
    // coordinates too.
    const auto inner = contour.ring(-fringe, [&](std::size_t i) { return paint.at(points[i]) * tint; });
    DrawMesh mesh;
    for (std::size_t i = 2; i < inner.size(); ++i) {
        mesh.vertices.insert(mesh.vertices.end(), {inner[0], inner[i - 1], inner[i]});
    }
    if (fringe > 0) {
        addBand(mesh, inner,
                contour.ring(fringe, [&](std::size_t i) { return inner[i].color.withAlpha(0); }));
    }
    list.commands.push_back({std::move(mesh), blend, clip});
}

void Canvas::outline(std::span<const Vec2> points, const Stroke& stroke) const {
    if (stroke.width <= 0) {
        return;
    }
    const Contour contour(points, transform);
    const float pixel = 1 / list.pixelsPerPoint;
    // Half the solid part of the line; a fade of one pixel follows on each side. A width of 3 at 2
    // pixels per point gives 1.25, with the fade ending at 1.75, so half strength falls on the
    // true edge at 1.5.
    const float core = std::max(stroke.width * transform.magnification() - pixel, 0.F) / 2;
    const Color color = stroke.color.clamped() * tint;
    const auto solid = [color](std::size_t) { return color; };
    const auto clear = [color](std::size_t) { return color.withAlpha(0); };
    const auto inner = contour.ring(-core, solid);
    const auto outer = contour.ring(core, solid);
    DrawMesh mesh;
    addBand(mesh, contour.ring(-core - pixel, clear), inner);
    addBand(mesh, inner, outer);
    addBand(mesh, outer, contour.ring(core + pixel, clear));
    list.commands.push_back({std::move(mesh), blend, clip});
}

void Canvas::text(std::string_view line, const Font& font, Vec2 topLeft, Color color,
                  const Stroke& outline) const {
    if (!line.empty()) {
        // The line's corner is placed first, in the object's coordinates, and the object's
        // transform then acts on it.
        list.commands.push_back({DrawText{std::string(line),
                                          font,
                                          transform * Transform{.origin = topLeft},
                                          color.clamped() * tint,
                                          {outline.width, outline.color.clamped() * tint}},
                                 blend, clip});
    }
}

void Canvas::clipTo(const Rect& box) {
    // The area is fixed on the screen now, so a later change of the transform does not move it.
    // Repeated calls can only narrow the clip.
    const Rect area = transform.apply(box);
    clip = clip ? clip->intersected(area) : area;
}

std::vector<Vec2> roundedOutline(const Rect& box, float radius) {
    radius = std::max(std::min({radius, box.width / 2, box.height / 2}), 0.F);
    const Rect centers = box.grown(-radius);
    // Larger arcs get more steps: a radius of 10 gives 9, thus 40 points in all, while 0 gives the
    // four bare corners, which `isUprightBox` can recognise.
    const int steps = radius > 0 ? 3 + static_cast<int>(2 * std::sqrt(radius)) : 0;
    std::vector<Vec2> points;
    float angle = 180;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        for (int step = 0; step <= steps; ++step) {
            const float turn = 90.F * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            points.push_back(centers.pointAt(corner) + direction(angle + turn) * radius);
        }
        angle += 90;
    }
    return points;
}

} // namespace vorbela

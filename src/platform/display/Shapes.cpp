/*
 * Turns a polygon's points into a box, an anchor and points measured from the middle, and makes a
 * sheet whose handlers swallow touches and the wheel.
 */
#include "platform/display/Shapes.h"

namespace vorbela {

Polygon::Polygon(Runtime& runtime, std::vector<Vec2> points, Color fill) : Shape(runtime, {}, fill) {
    setPoints(std::move(points));
}

void Polygon::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rect extent = Rect::at(points_.empty() ? Vec2{} : points_.front(), {});
    for (const Vec2 point : points_) {
        extent = extent.united(Rect::at(point, {}));
    }
    for (Vec2& point : points_) {
        point -= extent.center();
    }
    size = extent.size();
    // Points from x = 10 to 30 give -10 / 20 = -0.5: their own origin, here outside the box, lands
    // on `position`.
    anchor = extent.empty() ? anchors::CENTER : -extent.topLeft() / size;
}

TouchBlocker::TouchBlocker(Runtime& runtime) : Node(runtime, SCREEN_SIZE * 100) {
    onTouch = [](const Touch&) { return true; };
    onWheel = [](float) {};
}

} // namespace vorbela

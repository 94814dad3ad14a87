/*
 * Draws a picture in nine parts, so that the corners keep their size while the edges and the
 * middle stretch. The same cut is made in the picture and in the box, and each part goes to the
 * cell in the same place.
 */
#include "platform/display/NineSlice.h"

namespace vorbela {
namespace {

Rect slice(const Rect& whole, const Border& border, std::size_t column, std::size_t row) {
    // Corners that do not fit shrink together.
    const Vec2 both = border.topLeft + border.bottomRight;
    // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each; the middle is then 0
    // wide and `drawPart` skips it.
    const Vec2 fit{both.x > whole.width ? whole.width / both.x : 1,
                   both.y > whole.height ? whole.height / both.y : 1};
    const Vec2 start = whole.topLeft() + border.topLeft * fit;
    const Vec2 end = whole.topLeft() + whole.size() - border.bottomRight * fit;
    const std::array xs{whole.x, start.x, end.x, whole.right()};
    const std::array ys{whole.y, start.y, end.y, whole.bottom()};
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void NineSlice::draw(const Canvas& canvas) const {
    if (border_.topLeft + border_.bottomRight == Vec2{} || size == picture.size()) {
        Image::draw(canvas);
        return;
    }
    const Rect source = Rect::at({}, picture.size());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            picture.drawPart(canvas, slice(source, border_, column, row), slice(box(), border_, column, row),
                             {WHITE, gradient, box()});
        }
    }
}

} // namespace vorbela

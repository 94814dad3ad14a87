#include "platform/display/NineSlice.h"

#include <algorithm>

namespace vorbela {
namespace {

Rect slice(const Rect& whole, Vec2 border, std::size_t column, std::size_t row) {
    border = {std::min(border.x, whole.width / 2), std::min(border.y, whole.height / 2)};
    const std::array xs{whole.x, whole.x + border.x, whole.right() - border.x, whole.right()};
    const std::array ys{whole.y, whole.y + border.y, whole.bottom() - border.y, whole.bottom()};
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void NineSlice::draw(const Canvas& canvas) const {
    const Rect source = Rect::at({}, picture.size());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            picture.drawPart(canvas, slice(source, border_, column, row), slice(box(), border_, column, row),
                             {WHITE, gradient, box()});
        }
    }
}

} // namespace vorbela

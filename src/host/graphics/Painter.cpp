/*
 * Turns draw lists into pixels and repaints no more than has changed. After the first frame
 * `present` keeps the picture in the canvas `shown_`, paints the rectangle from `changedArea` over
 * it and copies the canvas to the window; `capture` paints everything into a bitmap. Both draw
 * through `paint`, and when that returns false for a shown frame, the next one is painted whole.
 */
#include "host/graphics/Painter.h"

#include <algorithm>
#include <utility>

namespace vorbela::host {
namespace {

/// Around a line's box, for accents and tails, in ems beside its rim.
constexpr float TEXT_OVERHANG_EMS = 0.5F;
/// For filtering, feathered sides and the snapping of edges.
constexpr float BLEED_PIXELS = 2;

/// The upright rectangle around some points; empty for none.
Rect around(std::span<const Vertex> vertices, const Transform& toPixels) {
    if (vertices.empty()) {
        return {};
    }
    Vec2 low = toPixels.apply(vertices.front().position);
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        const Vec2 point = toPixels.apply(vertex.position);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::at(low, high - low);
}

// An empty rectangle is left out, since its position would otherwise stretch the result, for a
// default one as far as the origin.
Rect unitedWith(const Rect& area, const Rect& more) {
    return more.empty() ? area : area.empty() ? more : area.united(more);
}

/// Grown to whole pixels.
Rect outward(const Rect& area) {
    // A span from 10.3 to 20.6 becomes 10 to 21, so pixels that are partly covered count in full.
    const Vec2 low{std::floor(area.x), std::floor(area.y)};
    return Rect::at(low, Vec2{std::ceil(area.right()), std::ceil(area.bottom())} - low);
}

} // namespace

// `before` has to be the list of the previous call, because the canvas still holds its pixels and
// only the differences are painted.
bool Painter::present(const DrawList& list, const DrawList& before, const View& view) {
    const Vec2 pixels = renderer_.outputSize();
    // The first frame goes straight to the window, so as not to wait for the canvas.
    const bool first = std::exchange(first_, false);
    if (!first && (!shown_.texture || shown_.width != static_cast<int>(pixels.x) ||
                   shown_.height != static_cast<int>(pixels.y))) {
        shown_ = renderer_.canvas(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        // A new canvas holds nothing of the last frame, and this makes `changedArea` return the
        // whole.
        shownSharp_ = false;
    }
    // Also the way out when no canvas can be made: each frame is then painted whole.
    if (!shown_.texture) {
        const bool sharp = paint(list, view, Rect::at({}, pixels));
        renderer_.present();
        return sharp;
    }
    const Rect area = changedArea(list, before, view, pixels);
    // With nothing changed the canvas is still right, so painting is skipped and the earlier
    // verdict stands.
    renderer_.drawInto(shown_, [&] { shownSharp_ = area.empty() ? shownSharp_ : paint(list, view, area); });
    renderer_.show(shown_);
    renderer_.present();
    shownView_ = view;
    return shownSharp_;
}

Bitmap Painter::capture(const DrawList& list, const View& view, Vec2 pixelSize) {
    texts_.forgetMotion();
    return renderer_.capture(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y),
                             [&] { paint(list, view, Rect::at({}, pixelSize)); });
}

bool Painter::paint(const DrawList& list, const View& view, const Rect& area) {
    const std::string_view suffix = Screen{.pixelsPerPoint = list.pixelsPerPoint}.imageSuffix();
    renderer_.fill(area, view.ground);
    for (const auto& [what, blend, clip] : list.commands) {
        const Rect visible = view.toPixels.apply(clip ? clip->intersected(view.visible) : view.visible);
        // Limited to the repainted area too, so that a command reaching beyond it does not draw
        // twice over pixels that are kept.
        if (!renderer_.setClip(visible.intersected(area))) {
            continue;
        }
        if (const auto* picture = std::get_if<DrawPicture>(&what)) {
            pictures_.draw(*picture, view.toPixels, suffix, blend);
        } else if (const auto* text = std::get_if<DrawText>(&what)) {
            texts_.draw(*text, view.toPixels, blend);
        } else {
            drawMesh(std::get<DrawMesh>(what), view.toPixels, blend);
        }
    }
    pictures_.endFrame();
    return texts_.endFrame();
}

void Painter::drawMesh(const DrawMesh& mesh, const Transform& toPixels, Blend blend) {
    // Moved in a copy, as the list itself has to stay in points to be compared with the next one.
    std::vector<Vertex> vertices = mesh.vertices;
    for (Vertex& vertex : vertices) {
        vertex.position = toPixels.apply(vertex.position);
    }
    renderer_.drawTriangles(vertices, blend);
}

Rect Painter::changedArea(const DrawList& list, const DrawList& before, const View& view, Vec2 pixels) {
    const Rect whole = Rect::at({}, pixels);
    // Commands are compared by their place in the list, which tells nothing when the counts
    // differ. A changed view or scale moves everything, and an unsharp frame is to be replaced.
    if (!shownSharp_ || view != shownView_ || list.pixelsPerPoint != before.pixelsPerPoint ||
        list.commands.size() != before.commands.size()) {
        return whole;
    }
    Rect area;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        if (list.commands[i] != before.commands[i]) {
            // Both places count: the old one to be painted over, the new one to be drawn. A
            // picture that moves from 10–20 to 40–50 gives 10–50.
            area = unitedWith(area, reach(list.commands[i], view));
            area = unitedWith(area, reach(before.commands[i], view));
        }
    }
    // An empty area must stay empty, since growing it would repaint a corner of a still frame.
    // Otherwise 10–50 becomes 8–52, cut to the window.
    return area.empty() ? area : outward(area.grown(BLEED_PIXELS)).intersected(whole);
}

Rect Painter::reach(const DrawCommand& command, const View& view) {
    Rect reach;
    if (const auto* picture = std::get_if<DrawPicture>(&command.what)) {
        reach = around(picture->corners, view.toPixels);
    } else if (const auto* mesh = std::get_if<DrawMesh>(&command.what)) {
        reach = around(mesh->vertices, view.toPixels);
    } else {
        const auto& text = std::get<DrawText>(command.what);
        Typeface* const face = faces_.named(text.font.name);
        // A font that cannot be found gives no measure, so such a text adds nothing to the area.
        if (face == nullptr) {
            return {};
        }
        const float size = text.font.size;
        // The box is in the text's own space, before its transform. At size 20 with an outline of
        // 2 it grows by 0.5 * 20 + 2 = 12 on each side.
        const Rect box = Rect{0, 0, face->widthOf(text.line) * size, face->lineHeight() * size}.grown(
            TEXT_OVERHANG_EMS * size + text.outline.width);
        reach = (view.toPixels * text.transform).apply(box);
    }
    // The same bounds as in `paint`, so a change hidden by its clip causes no repainting.
    const Rect visible = command.clip ? command.clip->intersected(view.visible) : view.visible;
    return reach.intersected(view.toPixels.apply(visible));
}

} // namespace vorbela::host

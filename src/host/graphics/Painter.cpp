#include "host/graphics/Painter.h"

namespace vorbela::host {

bool Painter::present(const DrawList& list, const View& view) {
    const bool sharp = paint(list, view);
    renderer_.present();
    return sharp;
}

Bitmap Painter::capture(const DrawList& list, const View& view, Vec2 pixelSize) {
    texts_.forgetMotion();
    return renderer_.capture(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y),
                             [&] { paint(list, view); });
}

bool Painter::paint(const DrawList& list, const View& view) {
    const std::string_view suffix = Screen{.pixelsPerPoint = list.pixelsPerPoint}.imageSuffix();
    renderer_.clear(view.ground);
    for (const auto& [what, blend, clip] : list.commands) {
        if (!renderer_.setClip(view.toPixels.apply(clip ? clip->intersected(view.visible) : view.visible))) {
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
    std::vector<Vertex> vertices = mesh.vertices;
    for (Vertex& vertex : vertices) {
        vertex.position = toPixels.apply(vertex.position);
    }
    renderer_.drawTriangles(vertices, blend);
}

} // namespace vorbela::host

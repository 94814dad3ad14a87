#pragma once

#include "host/graphics/PicturePainter.h"
#include "host/graphics/TextPainter.h"
#include "platform/runtime/Screen.h"

namespace vorbela::host {

/// Turns draw lists into pixels.
class Painter {
public:
    /// Which part of the plane is drawn, and where.
    struct View {
        Rect visible;
        Transform toPixels;
        Color ground = BLACK;
    };

    Painter(SDL_Renderer& renderer, Typefaces& faces, const Log& log)
        : renderer_(renderer), pictures_(renderer_, log), texts_(renderer_, faces) {}

    /// Shows the list in the window. False when showing it once more would look better.
    bool present(const DrawList& list, const View& view);
    Bitmap capture(const DrawList& list, const View& view, Vec2 pixelSize);

    std::size_t bytes() const { return pictures_.bytes() + texts_.bytes(); }

private:
    bool paint(const DrawList& list, const View& view);
    void drawMesh(const DrawMesh& mesh, const Transform& toPixels, Blend blend);

    Renderer renderer_;
    PicturePainter pictures_;
    TextPainter texts_;
};

} // namespace vorbela::host

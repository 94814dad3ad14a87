#pragma once

#include "host/graphics/PicturePainter.h"
#include "host/graphics/TextPainter.h"
#include "platform/runtime/Screen.h"

namespace vorbela::host {

/// Turns draw lists into pixels. The window's picture is kept, so that a frame redraws only where its list
/// differs from the one before.
class Painter {
public:
    /// Which part of the plane is drawn, and where.
    struct View {
        Rect visible;
        Transform toPixels;
        Color ground = BLACK;

        bool operator==(const View&) const = default;
    };

    Painter(SDL_Renderer& renderer, Typefaces& faces, const Log& log)
        : renderer_(renderer), pictures_(renderer_, log), texts_(renderer_, faces), faces_(faces) {}

    /// Shows the list in the window, where the last call showed `before`. False when showing it once more
    /// would look better.
    bool present(const DrawList& list, const DrawList& before, const View& view);
    Bitmap capture(const DrawList& list, const View& view, Vec2 pixelSize);
    /// What the window shows now.
    Bitmap shown() { return renderer_.read(shown_); }

    std::size_t bytes() const { return pictures_.bytes() + texts_.bytes(); }

private:
    /// Only within `area`, in pixels.
    bool paint(const DrawList& list, const View& view, const Rect& area);
    void drawMesh(const DrawMesh& mesh, const Transform& toPixels, Blend blend);
    /// Where the window's picture, which shows `before`, and `list` may differ, in pixels of a window of that
    /// size.
    Rect changedArea(const DrawList& list, const DrawList& before, const View& view, Vec2 pixels);
    /// The pixels that a command may touch.
    Rect reach(const DrawCommand& command, const View& view);

    Renderer renderer_;
    PicturePainter pictures_;
    TextPainter texts_;
    Typefaces& faces_;
    /// What the window shows, and how it was drawn.
    Upload shown_;
    View shownView_;
    bool shownSharp_ = false;
    bool first_ = true;
};

} // namespace vorbela::host

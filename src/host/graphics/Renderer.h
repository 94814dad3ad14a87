#pragma once

#include "host/graphics/Bitmap.h"
#include "platform/display/DrawList.h"

#include <functional>

namespace vorbela::host {

/// Pixels that the renderer holds. Empty when they could not be made.
struct Upload {
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
    int width = 0;
    int height = 0;
    /// The texture's own size. It holds the top left of the pixels, and those that it leaves out are clear.
    SDL_Point held{};

    SDL_Rect whole() const { return {0, 0, width, height}; }
    std::size_t bytes() const { return sizeof(SDL_Color) * static_cast<std::size_t>(held.x * held.y); }
};

/// A rectangle of texels.
struct Patch {
    const Upload* upload = nullptr;
    SDL_Rect area{};
};

using Quad = std::array<Vertex, 4>;

/// Draws in pixels, with premultiplied colours wherever SDL's renderer can blend them.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& renderer);

    /// From colours that are not premultiplied. Clear rows and columns at the bottom and the right are left
    /// out, but one, which is what the renderer finds beyond the texture's edge.
    Upload upload(Bitmap bitmap);
    /// A filtered copy, which skips no texel if it is at least half as large.
    Upload shrink(const Patch& patch, int width, int height);
    /// What `paint` draws on a target of that size, not premultiplied.
    Bitmap capture(int width, int height, const std::function<void()>& paint);
    /// The pixels of a target, not premultiplied.
    Bitmap read(const Upload& target);
    /// A picture to draw into, which shows texel for pixel.
    Upload canvas(int width, int height);
    /// What `paint` draws goes into `target`.
    void drawInto(const Upload& target, const std::function<void()>& paint);
    Vec2 outputSize() const;

    /// Replaces the pixels of an area, which is snapped as clips are.
    void fill(const Rect& area, Color color);
    /// False when no pixel is left to draw on.
    bool setClip(const Rect& area);
    void drawTriangles(std::span<const Vertex> vertices, Blend blend);
    /// Samples nothing outside the patch.
    void drawPatch(const Patch& patch, const Quad& corners, Blend blend);
    /// Puts a canvas as it is on the whole window.
    void show(const Upload& canvas);
    void present() { SDL_RenderPresent(&renderer_); }

private:
    Upload create(int width, int height, SDL_TextureAccess access);
    SDL_BlendMode modeOf(Blend blend) const;
    void addVertex(Vec2 position, Color color, Vec2 texturePoint = {});

    SDL_Renderer& renderer_;
    /// False in software, which blends plain colours only and does not filter triangles.
    bool premultiplies_ = true;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// The nearest whole pixel. Edges that are rounded so still meet the edges that are not.
float snapped(float coordinate);

SDL_Color toBytes(Color color);

} // namespace vorbela::host

#include "host/graphics/Renderer.h"

#include <algorithm>

namespace vorbela::host {
namespace {

constexpr float SUBPIXELS = 16;

/// Moves a coordinate onto a fine grid that avoids the pixels' centres. There, the least rounding error would
/// give a row of pixels to both of two neighbours, or to neither.
float steadied(float coordinate) {
    constexpr float AWAY_FROM_TIES = 0.4713F;
    const float steady = std::floor(coordinate * SUBPIXELS + AWAY_FROM_TIES) / SUBPIXELS;
    return steady - std::floor(steady) == 0.5F ? steady - 0.5F / SUBPIXELS : steady;
}

/// How the sides of a quadrilateral are drawn.
enum class Sides {
    Plain,
    /// The outer half of each border texel is a strip that shows that texel alone.
    Guarded,
    /// Guarded, and fading over one pixel, so that a slanting side has no stairs.
    Feathered,
};

/// The lines at which a quadrilateral is cut along one axis.
class Cuts {
public:
    struct Cut {
        /// Of the way across.
        float share;
        float texturePoint;
        float opacity = 1;
    };

    Cuts(int start, int length, int textureLength, float pixels, Sides sides) {
        const auto at = [=](float share) {
            return (static_cast<float>(start) + share * static_cast<float>(length)) /
                   static_cast<float>(textureLength);
        };
        if (sides == Sides::Plain || (sides == Sides::Guarded && length == textureLength)) {
            cuts_ = {{{0, at(0)}, {1, at(1)}}};
            count_ = 2;
            return;
        }
        const float strip = 0.5F / static_cast<float>(length);
        const float feather = sides == Sides::Feathered ? 0.5F / std::max(pixels, 1.F) : 0;
        const float inner = std::max(strip, feather);
        const float opacity = sides == Sides::Feathered ? 0 : 1;
        cuts_ = {{{-feather, at(strip), opacity},
                  {inner, at(inner)},
                  {1 - inner, at(1 - inner)},
                  {1 + feather, at(1 - strip), opacity}}};
    }

    int count() const { return count_; }
    const Cut* begin() const { return cuts_.data(); }
    const Cut* end() const { return begin() + count_; }

private:
    std::array<Cut, 4> cuts_{};
    int count_ = 4;
};

bool slants(Vec2 side) {
    return std::min(std::abs(side.x), std::abs(side.y)) > 1 / SUBPIXELS;
}

Vertex between(const Vertex& from, const Vertex& to, float share) {
    return {from.position * (1 - share) + to.position * share, from.color.mixed(to.color, share)};
}

} // namespace

Renderer::Renderer(SDL_Renderer& renderer) : renderer_(renderer) {
    premultiplies_ = SDL_SetRenderDrawBlendMode(&renderer_, modeOf(Blend::Normal)) == 0;
}

Upload Renderer::upload(Bitmap bitmap) {
    if (!bitmap) {
        return {};
    }
    if (premultiplies_) {
        bitmap.premultiply();
    }
    Upload made = create(bitmap.width(), bitmap.height(), SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(made.texture.get(), nullptr, bitmap.pixels().data(), bitmap.surface()->pitch);
    return made;
}

Upload Renderer::shrink(const Patch& patch, int width, int height) {
    Upload copy = create(width, height, SDL_TEXTUREACCESS_TARGET);
    drawInto(copy, [&] {
        SDL_SetTextureBlendMode(patch.upload->texture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(&renderer_, patch.upload->texture.get(), &patch.area, nullptr);
    });
    // A change of target forgets the clip.
    SDL_RenderSetClipRect(&renderer_, &clip_);
    return copy;
}

Bitmap Renderer::capture(int width, int height, const std::function<void()>& paint) {
    Bitmap bitmap;
    drawInto(create(width, height, SDL_TEXTUREACCESS_TARGET), [&] {
        paint();
        if (Bitmap read(width, height);
            read && SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, read.pixels().data(),
                                         read.surface()->pitch) == 0) {
            read.unpremultiply();
            bitmap = std::move(read);
        }
    });
    return bitmap;
}

void Renderer::clear(Color color) {
    const SDL_Color bytes = toBytes(color);
    SDL_SetRenderDrawColor(&renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(&renderer_);
}

bool Renderer::setClip(const Rect& area) {
    const auto whole = [](float coordinate) { return static_cast<int>(snapped(coordinate)); };
    clip_ = {whole(area.x), whole(area.y), whole(area.right()) - whole(area.x),
             whole(area.bottom()) - whole(area.y)};
    SDL_RenderSetClipRect(&renderer_, &clip_);
    return !area.empty() && clip_.w > 0 && clip_.h > 0;
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, Blend blend) {
    vertices_.clear();
    for (const Vertex& vertex : vertices) {
        addVertex(vertex.position, vertex.color);
    }
    SDL_SetRenderDrawBlendMode(&renderer_, modeOf(blend));
    SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Renderer::drawPatch(const Patch& patch, const Quad& corners, Blend blend) {
    const auto& [upload, area] = patch;
    if (!upload->texture) {
        return;
    }
    const Vec2 across = corners[1].position - corners[0].position;
    const Vec2 down = corners[3].position - corners[0].position;
    const Sides sides = !premultiplies_                  ? Sides::Plain
                        : slants(across) || slants(down) ? Sides::Feathered
                                                         : Sides::Guarded;
    const Cuts columns(area.x, area.w, upload->width, across.length(), sides);
    const Cuts rows(area.y, area.h, upload->height, down.length(), sides);
    vertices_.clear();
    for (const auto& row : rows) {
        const Vertex left = between(corners[0], corners[3], row.share);
        const Vertex right = between(corners[1], corners[2], row.share);
        for (const auto& column : columns) {
            const Vertex vertex = between(left, right, column.share);
            addVertex(vertex.position, vertex.color * WHITE.withAlpha(row.opacity * column.opacity),
                      {column.texturePoint, row.texturePoint});
        }
    }
    indices_.clear();
    for (int row = 1; row < rows.count(); ++row) {
        for (int column = 1; column < columns.count(); ++column) {
            const int below = row * columns.count() + column;
            const int above = below - columns.count();
            indices_.insert(indices_.end(), {above - 1, above, below, above - 1, below, below - 1});
        }
    }
    SDL_SetTextureBlendMode(upload->texture.get(), modeOf(blend));
    SDL_RenderGeometry(&renderer_, upload->texture.get(), vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

Upload Renderer::create(int width, int height, SDL_TextureAccess access) {
    Upload made{.width = width, .height = height};
    made.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height));
    return made.texture ? std::move(made) : Upload{};
}

void Renderer::drawInto(const Upload& target, const std::function<void()>& paint) {
    SDL_Texture* const before = SDL_GetRenderTarget(&renderer_);
    if (target.texture && SDL_SetRenderTarget(&renderer_, target.texture.get()) == 0) {
        paint();
        SDL_SetRenderTarget(&renderer_, before);
    }
}

SDL_BlendMode Renderer::modeOf(Blend blend) const {
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor ground, SDL_BlendFactor sourceOpacity,
                            SDL_BlendFactor groundOpacity) {
        return SDL_ComposeCustomBlendMode(source, ground, SDL_BLENDOPERATION_ADD, sourceOpacity,
                                          groundOpacity, SDL_BLENDOPERATION_ADD);
    };
    constexpr SDL_BlendFactor ALL = SDL_BLENDFACTOR_ONE;
    constexpr SDL_BlendFactor UNCOVERED = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
    case Blend::Multiply:
        return premultiplies_ ? compose(SDL_BLENDFACTOR_DST_COLOR, UNCOVERED, SDL_BLENDFACTOR_ZERO, ALL)
                              : SDL_BLENDMODE_MUL;
    case Blend::Add: return premultiplies_ ? compose(ALL, ALL, ALL, UNCOVERED) : SDL_BLENDMODE_ADD;
    case Blend::Normal: break;
    }
    return premultiplies_ ? compose(ALL, UNCOVERED, ALL, UNCOVERED) : SDL_BLENDMODE_BLEND;
}

void Renderer::addVertex(Vec2 position, Color color, Vec2 texturePoint) {
    if (premultiplies_) {
        color = color * Color{color.a, color.a, color.a, 1};
    }
    // Software cuts fractions off where it should round them.
    const auto place = premultiplies_ ? steadied : snapped;
    vertices_.push_back(
        {{place(position.x), place(position.y)}, toBytes(color), {texturePoint.x, texturePoint.y}});
}

float snapped(float coordinate) {
    return std::floor(steadied(coordinate) + 0.5F);
}

SDL_Color toBytes(Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(share * 255 + 0.5F); };
    color = color.clamped();
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace vorbela::host

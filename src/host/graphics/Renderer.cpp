#include "host/graphics/Renderer.h"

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

/// The lines at which a quadrilateral is cut along one axis.
struct Cuts {
    struct Cut {
        /// Of the way across.
        float share;
        float texturePoint;
    };

    std::array<Cut, 4> cuts;
    int count;

    /// With `guarded`, the outer half of each border texel is a strip that shows that texel alone.
    static Cuts across(int start, int length, int textureLength, bool guarded) {
        const auto texels = static_cast<float>(length);
        const auto at = [=](float texel) { return (static_cast<float>(start) + texel) / static_cast<float>(textureLength); };
        if (!guarded || length == textureLength) {
            return {{{{0, at(0)}, {1, at(texels)}}}, 2};
        }
        const float strip = 0.5F / texels;
        return {{{{0, at(0.5F)}, {strip, at(0.5F)}, {1 - strip, at(texels - 0.5F)}, {1, at(texels - 0.5F)}}}, 4};
    }

    std::span<const Cut> all() const { return {cuts.data(), static_cast<std::size_t>(count)}; }
};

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
        if (Bitmap read(width, height); read && SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                                     read.pixels().data(), read.surface()->pitch) == 0) {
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
    const Cuts columns = Cuts::across(area.x, area.w, upload->width, premultiplies_);
    const Cuts rows = Cuts::across(area.y, area.h, upload->height, premultiplies_);
    vertices_.clear();
    for (const auto& row : rows.all()) {
        const Vertex left = between(corners[0], corners[3], row.share);
        const Vertex right = between(corners[1], corners[2], row.share);
        for (const auto& column : columns.all()) {
            const Vertex vertex = between(left, right, column.share);
            addVertex(vertex.position, vertex.color, {column.texturePoint, row.texturePoint});
        }
    }
    indices_.clear();
    for (int row = 1; row < rows.count; ++row) {
        for (int column = 1; column < columns.count; ++column) {
            const int below = row * columns.count + column;
            const int above = below - columns.count;
            indices_.insert(indices_.end(), {above - 1, above, below, above - 1, below, below - 1});
        }
    }
    SDL_SetTextureBlendMode(upload->texture.get(), modeOf(blend));
    SDL_RenderGeometry(&renderer_, upload->texture.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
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
        return SDL_ComposeCustomBlendMode(source, ground, SDL_BLENDOPERATION_ADD, sourceOpacity, groundOpacity,
                                          SDL_BLENDOPERATION_ADD);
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
    vertices_.push_back({{place(position.x), place(position.y)}, toBytes(color), {texturePoint.x, texturePoint.y}});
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

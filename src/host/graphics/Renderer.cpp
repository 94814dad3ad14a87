/*
 * Draws triangles and patches of textures through SDL, and moves pixels to and from its textures.
 * Whether SDL accepts a composed blend mode is found out once, at construction, and then decides
 * how colours, blend modes, coordinates and the sides of patches are treated. A patch is cut to
 * the texels that its texture holds, sliced into a small grid, and sent as indexed triangles.
 * Drawing into a texture puts the former target back afterwards, so such calls may nest. The clip
 * last set is remembered, because a change of target loses it.
 */
#include "host/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace vorbela::host {
namespace {

constexpr float SUBPIXELS = 16;

/// Moves a coordinate onto a fine grid that avoids the pixels' centres. There, the least rounding error would
/// give a row of pixels to both of two neighbours, or to neither.
float steadied(float coordinate) {
    // Being a little less than a half, this keeps values midway between two grid steps away from
    // the point where `floor` jumps. 3.3 becomes 53 / 16 = 3.3125. 3.5 would stay as it is, on a
    // pixel's centre, so the next step moves it to 3.46875.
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

    // `start`, `length` and `textureLength` count texels, while `pixels` is the length of the side
    // as drawn. Shares run from 0 to 1 across the patch, and texture points from 0 to 1 across the
    // whole texture.
    Cuts(int start, int length, int textureLength, float pixels, Sides sides) {
        const auto at = [=](float share) {
            return (static_cast<float>(start) + share * static_cast<float>(length)) /
                   static_cast<float>(textureLength);
        };
        // A patch as long as its texture has no neighbouring texels that the filter could mix in,
        // so it needs no strips.
        if (sides == Sides::Plain || (sides == Sides::Guarded && length == textureLength)) {
            cuts_ = {{{0, at(0)}, {1, at(1)}}};
            count_ = 2;
            return;
        }
        // Half a texel, as a share. For 16 texels from 32 on in a texture of 128, both outer cuts
        // on the left show 32.5 / 128, the centre of the first texel, so the filter never reaches
        // texel 31.
        const float strip = 0.5F / static_cast<float>(length);
        // Half a pixel, as a share. With 40 texels on 40 pixels the cuts lie at -0.0125, 0.0125,
        // 0.9875 and 1.0125. Taking at least one pixel avoids a division by zero and keeps the
        // share within 0.5, so that the inner cuts cannot pass each other.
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

/// Just past the last row and the last column that are not clear, with one clear row and column more where
/// there is room.
SDL_Point inkedCorner(const Bitmap& bitmap) {
    const auto pixels = bitmap.pixels();
    const int width = bitmap.width();
    const auto clear = [&](int x, int y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)]
                   .a == 0;
    };
    const auto clearRow = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (!clear(x, y)) {
                return false;
            }
        }
        return true;
    };
    int bottom = bitmap.height();
    while (bottom > 0 && clearRow(bottom - 1)) {
        --bottom;
    }
    int right = 0;
    for (int y = 0; y < bottom; ++y) {
        // Stops at the rightmost ink found so far, since only texels beyond it can change the
        // result.
        for (int x = width; x > right; --x) {
            if (!clear(x - 1, y)) {
                right = x;
                break;
            }
        }
    }
    // Ink that ends in column 9 and row 19 gives 11 by 21. A bitmap that is clear throughout gives
    // 1 by 1, so the texture never has an empty side.
    return {std::max(1, std::min(width, right + 1)), std::max(1, std::min(bitmap.height(), bottom + 1))};
}

bool slants(Vec2 side) {
    // A side along either axis, quarter turns included, has one part near zero. Both must exceed a
    // sixteenth of a pixel to count as slanting.
    return std::min(std::abs(side.x), std::abs(side.y)) > 1 / SUBPIXELS;
}

Vertex between(const Vertex& from, const Vertex& to, float share) {
    // Shares below 0 or above 1 carry on past the ends, which the feathered cuts rely on.
    return {from.position * (1 - share) + to.position * share, from.color.mixed(to.color, share)};
}

/// Cuts the patch down to the texels that its texture holds, and its corners alike. False when none is left.
bool keepHeld(Patch& patch, Quad& corners) {
    SDL_Rect& area = patch.area;
    // Not positive when the patch lies wholly in the clear part that was left out.
    const int width = std::min(area.w, patch.upload->held.x - area.x);
    const int height = std::min(area.h, patch.upload->held.y - area.y);
    if (!patch.upload->texture || width <= 0 || height <= 0) {
        return false;
    }
    if (width < area.w) {
        // If 16 of 32 texels are held, the share is 0.5 and both right corners move halfway to the
        // left. Corners run from the top left to the top right, the bottom right and the bottom
        // left.
        const float share = static_cast<float>(width) / static_cast<float>(area.w);
        corners[1] = between(corners[0], corners[1], share);
        corners[2] = between(corners[3], corners[2], share);
        area.w = width;
    }
    if (height < area.h) {
        const float share = static_cast<float>(height) / static_cast<float>(area.h);
        corners[3] = between(corners[0], corners[3], share);
        // Starts from the right corner that the width may already have moved, so both cuts add up.
        corners[2] = between(corners[1], corners[2], share);
        area.h = height;
    }
    return true;
}

} // namespace

Renderer::Renderer(SDL_Renderer& renderer) : renderer_(renderer) {
    // `premultiplies_` is still true here, so `modeOf` composes a custom mode. A renderer that
    // cannot blend that way reports an error, which turns premultiplying off for good.
    premultiplies_ = SDL_SetRenderDrawBlendMode(&renderer_, modeOf(Blend::Normal)) == 0;
}

Upload Renderer::upload(Bitmap bitmap) {
    if (!bitmap) {
        return {};
    }
    // Software neither premultiplies nor keeps to the texture's edge.
    const SDL_Point held = premultiplies_ ? inkedCorner(bitmap) : SDL_Point{bitmap.width(), bitmap.height()};
    if (premultiplies_) {
        bitmap.premultiply();
    }
    Upload made = create(held.x, held.y, SDL_TEXTUREACCESS_STATIC);
    // The full size replaces the held one, because callers measure their source areas on the whole
    // picture.
    made.width = bitmap.width();
    made.height = bitmap.height();
    // The texture may be narrower than the bitmap. The bitmap's own pitch then skips the rest of
    // each row.
    SDL_UpdateTexture(made.texture.get(), nullptr, bitmap.pixels().data(), bitmap.surface()->pitch);
    return made;
}

Upload Renderer::shrink(const Patch& patch, int width, int height) {
    Upload copy = create(width, height, SDL_TEXTUREACCESS_TARGET);
    const SDL_Rect& area = patch.area;
    const SDL_Rect kept{area.x, area.y, std::min(area.w, patch.upload->held.x - area.x),
                        std::min(area.h, patch.upload->held.y - area.y)};
    const auto share = [](int part, int whole, int pixels) {
        return static_cast<float>(part) / static_cast<float>(whole) * static_cast<float>(pixels);
    };
    // The held part keeps its proportion. If 48 of 64 texels are held and the copy is 32 wide,
    // they fill 24 columns and the other 8 stay clear.
    const SDL_FRect into{0, 0, share(kept.w, area.w, width), share(kept.h, area.h, height)};
    drawInto(copy, [&] {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
        SDL_RenderClear(&renderer_);
        if (kept.w > 0 && kept.h > 0) {
            // Copies the colours and their opacity as they are, with no blending against the
            // cleared target.
            SDL_SetTextureBlendMode(patch.upload->texture.get(), SDL_BLENDMODE_NONE);
            SDL_RenderCopyF(&renderer_, patch.upload->texture.get(), &kept, &into);
        }
    });
    // A change of target forgets the clip.
    SDL_RenderSetClipRect(&renderer_, &clip_);
    return copy;
}

Bitmap Renderer::capture(int width, int height, const std::function<void()>& paint) {
    // The new target is not cleared here, so `paint` has to cover all of it.
    const Upload target = create(width, height, SDL_TEXTUREACCESS_TARGET);
    drawInto(target, paint);
    return read(target);
}

Bitmap Renderer::read(const Upload& target) {
    Bitmap bitmap;
    drawInto(target, [&] {
        // SDL reads from the current target, hence the detour through `drawInto`. If the target
        // cannot be set or read, the result stays empty.
        if (Bitmap read(target.width, target.height);
            read && SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, read.pixels().data(),
                                         read.surface()->pitch) == 0) {
            read.unpremultiply();
            bitmap = std::move(read);
        }
    });
    return bitmap;
}

void Renderer::fill(const Rect& area, Color color) {
    // This clip stays in force after the fill, for whatever is drawn next.
    if (!setClip(area)) {
        return;
    }
    const SDL_Color bytes = toBytes(color);
    SDL_SetRenderDrawColor(&renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_Point size{};
    if (SDL_Texture* const target = SDL_GetRenderTarget(&renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
    } else {
        SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
    }
    // Clearing the whole is quicker than drawing over it.
    if (clip_.x <= 0 && clip_.y <= 0 && clip_.x + clip_.w >= size.x && clip_.y + clip_.h >= size.y) {
        SDL_RenderClear(&renderer_);
        return;
    }
    // Without blending, a colour that is not opaque replaces the pixels instead of tinting them.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(&renderer_, &clip_);
}

Upload Renderer::canvas(int width, int height) {
    Upload made = create(width, height, SDL_TEXTUREACCESS_TARGET);
    if (made.texture) {
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeNearest);
    }
    return made;
}

Vec2 Renderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::show(const Upload& canvas) {
    // Only SDL's clip is lifted. `clip_` keeps its old value, so later drawing that needs a clip
    // has to set it again.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetTextureBlendMode(canvas.texture.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer_, canvas.texture.get(), nullptr, nullptr);
}

bool Renderer::setClip(const Rect& area) {
    const auto whole = [](float coordinate) { return static_cast<int>(snapped(coordinate)); };
    // Both edges are rounded, not the width, so that neighbours meet: 0 to 10.4 and 10.4 to 20
    // become 0 to 10 and 10 to 20. An area from 10.2 to 10.4 ends up with no width, and the answer
    // is false.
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
    // Without indices every three vertices make one triangle, so their number has to be a multiple
    // of three.
    SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Renderer::drawPatch(const Patch& patch, const Quad& corners, Blend blend) {
    // What lies beyond the texture is clear, and the renderer samples nothing there.
    Patch held = patch;
    Quad heldCorners = corners;
    if (!keepHeld(held, heldCorners)) {
        return;
    }
    const auto& [upload, area] = held;
    const Vec2 across = heldCorners[1].position - heldCorners[0].position;
    const Vec2 down = heldCorners[3].position - heldCorners[0].position;
    // Software gets one plain quadrilateral. Otherwise a single slanting side is enough to feather
    // all four.
    const Sides sides = !premultiplies_                  ? Sides::Plain
                        : slants(across) || slants(down) ? Sides::Feathered
                                                         : Sides::Guarded;
    const Cuts columns(area.x, area.w, upload->held.x, across.length(), sides);
    const Cuts rows(area.y, area.h, upload->held.y, down.length(), sides);
    vertices_.clear();
    for (const auto& row : rows) {
        const Vertex left = between(heldCorners[0], heldCorners[3], row.share);
        const Vertex right = between(heldCorners[1], heldCorners[2], row.share);
        for (const auto& column : columns) {
            const Vertex vertex = between(left, right, column.share);
            // The opacities of row and column multiply, so a feathered corner fades in both
            // directions.
            addVertex(vertex.position, vertex.color * WHITE.withAlpha(row.opacity * column.opacity),
                      {column.texturePoint, row.texturePoint});
        }
    }
    indices_.clear();
    for (int row = 1; row < rows.count(); ++row) {
        for (int column = 1; column < columns.count(); ++column) {
            // Vertices are stored row by row. With four columns, the first cell has `below` 5 and
            // `above` 1, which gives the triangles 0, 1, 5 and 0, 5, 4.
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
    Upload made{.width = width, .height = height, .held = {width, height}};
    made.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height));
    // A failure gives an upload with zero sizes too, so that testing `texture` tells callers
    // enough.
    return made.texture ? std::move(made) : Upload{};
}

void Renderer::drawInto(const Upload& target, const std::function<void()>& paint) {
    SDL_Texture* const before = SDL_GetRenderTarget(&renderer_);
    // If the target is missing or refused, `paint` does not run at all, so nothing lands on the
    // former target by mistake.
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
        // The ground shows through where the source is not opaque. Grey 0.4 at half opacity
        // arrives as 0.2, and over 0.8 gives 0.2 * 0.8 + 0.8 * 0.5 = 0.56, midway between 0.8 and
        // the full product 0.32. The ground's opacity is left alone.
        return premultiplies_ ? compose(SDL_BLENDFACTOR_DST_COLOR, UNCOVERED, SDL_BLENDFACTOR_ZERO, ALL)
                              : SDL_BLENDMODE_MUL;
    // Colours add up in full, while the opacity grows as it does in the normal mode.
    case Blend::Add: return premultiplies_ ? compose(ALL, ALL, ALL, UNCOVERED) : SDL_BLENDMODE_ADD;
    case Blend::Normal: break;
    }
    // The source was already multiplied by its opacity, so it is added whole. Red at half opacity
    // over white gives 0.5 + 0.5 = 1 for red and 0.5 for green and blue.
    return premultiplies_ ? compose(ALL, UNCOVERED, ALL, UNCOVERED) : SDL_BLENDMODE_BLEND;
}

void Renderer::addVertex(Vec2 position, Color color, Vec2 texturePoint) {
    if (premultiplies_) {
        // White at half opacity becomes 0.5 in every channel. The opacity itself is multiplied by
        // 1 and so stays.
        color = color * Color{color.a, color.a, color.a, 1};
    }
    // Software cuts fractions off where it should round them.
    const auto place = premultiplies_ ? steadied : snapped;
    vertices_.push_back(
        {{place(position.x), place(position.y)}, toBytes(color), {texturePoint.x, texturePoint.y}});
}

float snapped(float coordinate) {
    // Steadying comes first, so that an edge rounds the same way as one that is only steadied. 2.5
    // becomes 2.46875 and then 2, while 2.55 becomes 2.5625 and then 3.
    return std::floor(steadied(coordinate) + 0.5F);
}

SDL_Color toBytes(Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(share * 255)); };
    // Must come before the conversion, as a share of 1.2 would give 306, which wraps to 50 in a
    // byte.
    color = color.clamped();
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace vorbela::host

/*
 * Uploads a picture when it is first drawn, maps its corners to pixels, and picks a reduced copy
 * of its texels that suits their size on the target. Copies are cached under the address of their
 * original, so they have to be forgotten before that original is replaced or erased. Ending a
 * frame drops the originals whose texture has expired, and then ends the frame of the cache as
 * well.
 */
#include "host/graphics/PicturePainter.h"

#include "host/graphics/PictureFile.h"

#include <algorithm>

namespace vorbela::host {
namespace {

constexpr std::size_t REDUCTIONS_BUDGET_BYTES = 6 << 20;
/// In pixels per texel. Below it, the renderer's own filter starts to skip texels.
constexpr float LEAST_SCALE = 0.6F;
constexpr int DEEPEST_LEVEL = 12;

// Level 1 gives about 0.71, level 2 gives 0.5 and level 4 gives 0.25.
float scaleOfLevel(int level) {
    return std::exp2(static_cast<float>(-level) / 2);
}

Patch patchOf(const Upload& upload, const Rect& source) {
    const auto span = [](float from, float to, int length) {
        const auto texel = [length](float share) {
            return static_cast<int>(std::lround(share * static_cast<float>(length)));
        };
        // The clamps keep at least one texel, inside the picture. With 100 texels, shares from
        // 0.25 to 0.5 give 25 texels from 25 on, and an empty span at 0.5 gives the single texel
        // 50.
        const int first = std::clamp(texel(from), 0, length - 1);
        return std::pair(first, std::clamp(texel(to), first + 1, length) - first);
    };
    const auto [x, width] = span(source.x, source.right(), upload.width);
    const auto [y, height] = span(source.y, source.bottom(), upload.height);
    return {&upload, {x, y, width, height}};
}

int levelFor(const Patch& patch, const Quad& corners) {
    // The larger scale of the two sides decides, so that a picture squeezed along one side is not
    // blurred along the other.
    const float scale =
        std::max((corners[1].position - corners[0].position).length() / static_cast<float>(patch.area.w),
                 (corners[3].position - corners[0].position).length() / static_cast<float>(patch.area.h));
    int level = 0;
    // A scale of 0.5 is below 0.6 but not below 0.42, so it gets level 1. The deepest level ends
    // the loop for a scale of zero.
    while (level < DEEPEST_LEVEL && scale < LEAST_SCALE * scaleOfLevel(level)) {
        ++level;
    }
    return level;
}

/// An upright picture that has one pixel for each texel stays crisp only if the two coincide.
void alignTexels(const Patch& patch, Quad& corners) {
    const Vec2 across = corners[1].position - corners[0].position;
    const Vec2 down = corners[3].position - corners[0].position;
    const auto matches = [](float pixels, int texels) {
        return std::abs(std::abs(pixels) - static_cast<float>(texels)) < 0.01F;
    };
    if (across.y != 0 || down.x != 0) {
        return;
    }
    for (Vertex& corner : corners) {
        Vec2& point = corner.position;
        // Each axis is judged alone. A picture 64 texels wide that spans 10.3 to 74.3 moves to 10
        // to 74, while a stretched height keeps its fractions.
        point = {matches(across.x, patch.area.w) ? snapped(point.x) : point.x,
                 matches(down.y, patch.area.h) ? snapped(point.y) : point.y};
    }
}

} // namespace

PicturePainter::PicturePainter(Renderer& renderer, const Log& log)
    : renderer_(renderer), log_(log), reductions_(REDUCTIONS_BUDGET_BYTES) {}

void PicturePainter::draw(const DrawPicture& picture, const Transform& toPixels, std::string_view suffix,
                          Blend blend) {
    const Upload& upload = uploadOf(picture.texture, suffix);
    if (!upload.texture) {
        return;
    }
    Quad corners = picture.corners;
    for (Vertex& corner : corners) {
        corner.position = toPixels.apply(corner.position);
    }
    const Patch patch = patchOf(upload, picture.source);
    alignTexels(patch, corners);
    renderer_.drawPatch(reduced(patch, levelFor(patch, corners)), corners, blend);
}

void PicturePainter::endFrame() {
    std::erase_if(originals_, [this](const auto& entry) {
        const bool unheld = entry.first.expired();
        if (unheld) {
            // A later entry could be given the same address, and would then find the copies of
            // this one.
            forgetReductions(entry.second.upload);
        }
        return unheld;
    });
    reductions_.endFrame();
}

std::size_t PicturePainter::bytes() const {
    std::size_t total = reductions_.bytes();
    for (const auto& [texture, original] : originals_) {
        total += original.upload.bytes();
    }
    return total;
}

const Upload& PicturePainter::uploadOf(const std::shared_ptr<const Texture>& texture,
                                       std::string_view suffix) {
    // Every texture that gets here has to be a `PictureFile`, as the cast does not check it.
    const auto& file = static_cast<const PictureFile&>(*texture);
    const std::string_view variant = file.variantFor(suffix);
    const auto [entry, isNew] = originals_.try_emplace(texture);
    Original& original = entry->second;
    // A failed upload stays in the map with its suffix, so a damaged picture is not decoded again
    // on each draw of that variant.
    if (isNew || original.suffix != variant) {
        // The upload keeps its address while its pixels change, so old copies would still match
        // the key.
        forgetReductions(original.upload);
        original = {variant, renderer_.upload(file.decode(variant))};
        if (!original.upload.texture) {
            log_.warn("damaged picture: " + file.path().filename().string());
        }
    }
    return original.upload;
}

Patch PicturePainter::reduced(const Patch& patch, int level) {
    if (level <= 0) {
        return patch;
    }
    // Rounding up keeps a side from reaching zero: 5 texels at level 2 become 3.
    const auto side = [level](int texels) {
        return static_cast<int>(std::ceil(static_cast<float>(texels) * scaleOfLevel(level)));
    };
    const SDL_Rect& area = patch.area;
    // Level 5 is made from 4, 4 from 2, and 2 from the patch itself. The maker asks this same
    // cache for the level before, so the steps between are kept too.
    const Upload& copy = reductions_.get({patch.upload, area.x, area.y, area.w, area.h, level}, [&] {
        // Halving averages exactly, so only the last step is ever by less.
        return renderer_.shrink(reduced(patch, (level - 1) / 2 * 2), side(area.w), side(area.h));
    });
    // Without a copy the unreduced patch is drawn, which still shows the picture.
    return copy.texture ? Patch{&copy, copy.whole()} : patch;
}

void PicturePainter::forgetReductions(const Upload& original) {
    reductions_.forget([&original](const Reduction& reduction) { return reduction.original == &original; });
}

} // namespace vorbela::host

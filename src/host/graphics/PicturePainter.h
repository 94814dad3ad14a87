#pragma once

#include "host/graphics/UploadCache.h"
#include "platform/core/Log.h"

namespace vorbela::host {

/// Draws pictures, and hands each to the renderer when it is first drawn. SDL has no mipmaps, and those of a
/// whole sheet would mix its frames, so a frame that is drawn small gets reduced copies of its own.
class PicturePainter {
public:
    PicturePainter(Renderer& renderer, const Log& log);

    /// `suffix` names the variant of the file that suits the scale.
    void draw(const DrawPicture& picture, const Transform& toPixels, std::string_view suffix, Blend blend);
    /// Lets go of the pictures that nobody holds any more.
    void endFrame();
    std::size_t bytes() const;

private:
    struct Original {
        std::string_view suffix;
        Upload upload;
    };

    struct Reduction {
        const Upload* original;
        int x;
        int y;
        int width;
        int height;
        /// Two levels halve each side.
        int level;

        auto operator<=>(const Reduction&) const =
            default; // NOLINT(modernize-use-nullptr): written by the compiler
    };

    const Upload& uploadOf(const std::shared_ptr<const Texture>& texture, std::string_view suffix);
    Patch reduced(const Patch& patch, int level);
    void forgetReductions(const Upload& original);

    Renderer& renderer_;
    const Log& log_;
    std::map<std::weak_ptr<const Texture>, Original, std::owner_less<>> originals_;
    UploadCache<Reduction> reductions_;
};

} // namespace vorbela::host

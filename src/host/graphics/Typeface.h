#pragma once

#include "host/graphics/Coverage.h"
#include "platform/core/Handle.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

namespace vorbela::host {

/// One font file. Its measures are fractions of the em, the same at every size. A line is rasterised large
/// and unhinted and then shrunk, so it has those measures at any size, whole or not.
class Typeface {
public:
    /// Where a line goes in a bitmap, in pixels.
    struct Layout {
        int width = 0;
        int height = 0;
        /// The start of the baseline.
        Vec2 pen;
        float em = 0;
    };

    /// Null when the file is missing or is no font.
    static std::unique_ptr<Typeface> open(const std::filesystem::path& path);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    float widthOf(const std::string& line);
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }

    /// The letters; or, with a `rim` of some pixels, a stroke that reaches so far from their edges.
    Coverage rasterise(const std::string& line, const Layout& layout, float rim = 0);

private:
    explicit Typeface(std::filesystem::path path);

    TTF_Font* fontAt(int size, int rim);

    std::filesystem::path path_;
    Handle<TTF_Font, TTF_CloseFont> ruler_;
    /// By size and rim: changing either in a font would throw its glyphs away.
    std::map<std::pair<int, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
    std::unordered_map<std::string, float> widths_;
    float ascent_ = 0;
    float lineHeight_ = 0;
};

} // namespace vorbela::host

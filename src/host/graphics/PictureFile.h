#pragma once

#include "host/graphics/Bitmap.h"
#include "platform/data/Sandbox.h"
#include "platform/display/DrawList.h"

namespace vorbela::host {

/// A PNG or JPEG file, whatever its name, of which only the header has been looked at.
class PictureFile final : public Texture {
public:
    /// Null when the file is missing, is no picture, or is larger than any honest one.
    static std::shared_ptr<const PictureFile> open(const Sandbox& sandbox, const FileRef& file);

    Vec2 size() const override { return size_; }
    const std::filesystem::path& path() const { return path_; }

    /// The suffix of the best variant that there is, up to the one wanted.
    std::string_view variantFor(std::string_view wantedSuffix) const;
    /// Empty when the file is damaged.
    Bitmap decode(std::string_view suffix) const;
    /// Does the work of the next `decode` now.
    void decodeAhead(std::string_view suffix) const;

private:
    std::filesystem::path pathWith(std::string_view suffix) const;

    std::filesystem::path path_;
    Vec2 size_;
    /// Sharpest first.
    std::vector<std::string_view> variants_;
    /// Of a file that is no resource, and so may be replaced or removed before it is drawn.
    std::optional<std::string> content_;
    /// A suffix and its pixels, until they are asked for.
    mutable std::pair<std::string_view, Bitmap> ahead_;
};

} // namespace vorbela::host

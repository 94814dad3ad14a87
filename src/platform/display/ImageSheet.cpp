/*
 * Opens picture files as sheets of frames and maps a frame, or a part of one, to fractions of its
 * texture for the canvas. Both loading paths go through one helper that warns, so callers get null
 * or an empty picture when there is no texture. `draw` works out where a trimmed frame lies in the
 * box and leaves the rest to `drawPart`.
 */
#include "platform/display/ImageSheet.h"

#include "platform/device/Graphics.h"

#include <algorithm>

namespace vorbela {
namespace {

std::shared_ptr<const Texture> openOrWarn(Runtime& runtime, const FileRef& file) {
    auto texture = runtime.graphics().openTexture(file);
    if (!texture) {
        runtime.log().warn("missing picture: " + file.name);
    }
    return texture;
}

} // namespace

std::shared_ptr<const ImageSheet> ImageSheet::load(Runtime& runtime, const FileRef& file,
                                                   std::vector<Frame> frames, Vec2 contentSize) {
    auto texture = openOrWarn(runtime, file);
    return texture
               ? std::make_shared<ImageSheet>(ImageSheet{std::move(texture), contentSize, std::move(frames)})
               : nullptr;
}

std::shared_ptr<const ImageSheet> ImageSheet::loadGrid(Runtime& runtime, const FileRef& file, Vec2 frameSize,
                                                       int count, Vec2 contentSize) {
    std::vector<Frame> frames;
    Vec2 corner;
    for (int number = 1; number <= count; ++number) {
        frames.push_back({std::to_string(number), Rect::at(corner, frameSize)});
        corner.x += frameSize.x;
        // Wraps as soon as the next frame would pass the right edge: frames 30 wide on a sheet of
        // 100 stand three to a row, and the last 10 units stay unused.
        if (corner.x + frameSize.x > contentSize.x) {
            corner = {0, corner.y + frameSize.y};
        }
    }
    return load(runtime, file, std::move(frames), contentSize);
}

std::optional<std::size_t> ImageSheet::indexOf(std::string_view name) const {
    const auto frame = std::ranges::find(frames, name, &Frame::name);
    return frame != frames.end() ? std::optional(static_cast<std::size_t>(frame - frames.begin()))
                                 : std::nullopt;
}

Picture Picture::load(Runtime& runtime, const FileRef& file) {
    const auto texture = openOrWarn(runtime, file);
    if (!texture) {
        return {};
    }
    const Frame whole{file.name, Rect::at({}, texture->size())};
    return {std::make_shared<ImageSheet>(ImageSheet{texture, texture->size(), {whole}})};
}

void Picture::draw(const Canvas& canvas, const Rect& box, const Paint& paint) const {
    if (*this) {
        const Vec2 stored = frame().area.size();
        // A frame of 60 by 40, trimmed from 100 by 100 at an offset of (20, 30), is stretched by 2
        // in a box of 200 by 200: it covers 120 by 80, starting 40 right and 60 down.
        const Vec2 stretch = box.size() / frame().size();
        drawPart(canvas, Rect::at({}, stored),
                 Rect::at(box.topLeft() + frame().trimOffset * stretch, stored * stretch), paint);
    }
}

void Picture::drawPart(const Canvas& canvas, const Rect& part, const Rect& box, const Paint& paint) const {
    if (*this && !part.empty() && !box.empty()) {
        // The units cancel in the division, so a file of another resolution can keep the same
        // frames.
        const Vec2 whole = sheet->contentSize;
        canvas.picture(sheet->texture,
                       Rect::at((frame().area.topLeft() + part.topLeft()) / whole, part.size() / whole), box,
                       paint);
    }
}

} // namespace vorbela

#pragma once

#include "platform/data/Sandbox.h"
#include "platform/display/Canvas.h"
#include "platform/runtime/Runtime.h"

namespace vorbela {

/// One picture on a sheet, in the units of the sheet's content size.
struct Frame {
    std::string name;
    Rect area;
    /// For a trimmed frame: where `area` lies in the whole picture, and that picture's size.
    Vec2 trimOffset;
    std::optional<Vec2> untrimmedSize;

    Vec2 size() const { return untrimmedSize.value_or(area.size()); }
};

/// An image file cut into frames, which are counted from 0.
struct ImageSheet {
    std::shared_ptr<const Texture> texture;
    /// The size of the whole file in the frames' units, whatever its resolution.
    Vec2 contentSize;
    std::vector<Frame> frames;

    /// Null, after a warning that names the file, when it is missing or is no picture.
    static std::shared_ptr<const ImageSheet> load(Runtime& runtime, const FileRef& file,
                                                  std::vector<Frame> frames, Vec2 contentSize);
    /// The same for `count` equal frames, row by row, each named by its number from 1.
    static std::shared_ptr<const ImageSheet> loadGrid(Runtime& runtime, const FileRef& file, Vec2 frameSize,
                                                      int count, Vec2 contentSize);

    std::optional<std::size_t> indexOf(std::string_view name) const;
};

/// One frame of a sheet, as a value. An empty picture draws nothing.
struct Picture {
    std::shared_ptr<const ImageSheet> sheet;
    std::size_t index = 0;

    /// A whole file, under its own name. Empty, after a warning, when it cannot be read.
    static Picture load(Runtime& runtime, const FileRef& file);

    explicit operator bool() const { return sheet && index < sheet->frames.size(); }
    const Frame& frame() const { return sheet->frames[index]; }
    Vec2 size() const { return *this ? frame().size() : Vec2{}; }

    /// Stretches the untrimmed picture over `box`.
    void draw(const Canvas& canvas, const Rect& box, const Paint& paint = {}) const;
    /// Stretches a part of the stored frame, given from its top-left corner, over `box`.
    void drawPart(const Canvas& canvas, const Rect& part, const Rect& box, const Paint& paint = {}) const;
};

} // namespace vorbela

/*
 * Gives each frame of a source its place on a sheet, and draws the sheet at three scales.
 * arrangeFrames() has to finish first, since both the drawing in saveVariants() and the records of
 * describe() read the places that it settles. The records hold unscaled coordinates, which serve
 * for all the variants.
 */
#include "Pictures.h"

#include "Canvas.h"
#include "Descriptor.h"
#include "Packing.h"

#include <span>
#include <vector>

namespace vorbela::assets {
namespace {

constexpr int FRAME_GAP = 2;

/// A part of an image. A trimmed one shows only a window of its drawing, from `sourceX` and `sourceY` on.
struct Frame {
    pugi::xml_node element;
    Slot slot;

    // The negative offset brings the point `sourceX`, `sourceY` of the drawing to the box's
    // corner. Missing attributes count as 0 and move nothing.
    Placement placement() const {
        return {slot.box, -element.attribute("sourceX").as_double(),
                -element.attribute("sourceY").as_double()};
    }
};

Box boxOf(pugi::xml_node element) {
    return {element.attribute("x").as_int(), element.attribute("y").as_int(),
            required(element, "width").as_int(), required(element, "height").as_int()};
}

std::vector<Frame> arrangeFrames(pugi::xml_node sheet) {
    const int columns = sheet.attribute("columns").as_int();
    std::vector<Frame> frames;
    for (const auto element : sheet.children("frame")) {
        // A grid fixes the place of all its frames. Elsewhere `x` alone pins a frame, and a
        // missing `y` then means 0.
        Slot slot{.box = boxOf(element), .pinned = columns > 0 || element.attribute("x")};
        if (columns > 0) {
            // The number of frames so far is this one's index. Index 5 in 4 columns falls in row
            // 1, column 1. Cells are measured by the frame's own size, so a grid expects frames of
            // equal size.
            const auto [row, column] = std::div(static_cast<int>(frames.size()), columns);
            slot.box.x = column * slot.box.width;
            slot.box.y = row * slot.box.height;
        }
        frames.push_back({element, slot});
    }

    // The pointers are taken once the vector is complete, because its growth would move the
    // frames. pack() writes the places through them.
    std::vector<Slot*> slots;
    slots.reserve(frames.size());
    for (Frame& frame : frames) {
        slots.push_back(&frame.slot);
    }
    const Box area = boxOf(sheet);
    if (!pack(slots, area.width, area.height, FRAME_GAP)) {
        fail("the frames do not fit on a sheet of {} by {}", area.width, area.height);
    }
    return frames;
}

void saveVariants(const Box& area, std::span<const Frame> frames, const std::filesystem::path& output) {
    for (const auto& [scale, suffix] : {std::pair{1, ""}, {2, "@2x"}, {4, "@4x"}}) {
        Canvas canvas(area.width, area.height, scale);
        for (const Frame& frame : frames) {
            canvas.draw(Drawing(frame.element), frame.placement());
        }
        canvas.save(output.parent_path() / fmt::format("{}{}.png", output.stem().string(), suffix));
    }
}

Descriptor describe(const Frame& frame) {
    const Box& box = frame.slot.box;
    Descriptor record{{"name", required(frame.element, "name").value()},
                      {"x", box.x},
                      {"y", box.y},
                      {"width", box.width},
                      {"height", box.height}};
    // `sourceX` marks a trimmed frame, which must then have the other three fields too.
    if (frame.element.attribute("sourceX")) {
        for (const char* field : {"sourceX", "sourceY", "sourceWidth", "sourceHeight"}) {
            record[field] = required(frame.element, field).as_int();
        }
    }
    return record;
}

} // namespace

void makePicture(const Source& source, const std::filesystem::path& image) {
    const Box area = boxOf(source.root());
    auto frames = arrangeFrames(source.root());
    // A source without frames is drawn whole, with its root as the one frame.
    if (frames.empty()) {
        frames.push_back({source.root(), {area}});
    }
    saveVariants(area, frames, image);
}

void makeSheet(const Source& source, const std::filesystem::path& descriptor) {
    const Box area = boxOf(source.root());
    const auto frames = arrangeFrames(source.root());
    auto records = Descriptor::array();
    // Records keep the order of the source, as pack() sorts a list of its own.
    for (const Frame& frame : frames) {
        records.push_back(describe(frame));
    }
    saveVariants(area, frames, descriptor);
    save({{"sheetContentWidth", area.width}, {"sheetContentHeight", area.height}, {"frames", records}},
         descriptor);
}

} // namespace vorbela::assets

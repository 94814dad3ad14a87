/*
 * Turns the JSON text of a sheet into its content size and its list of frames, in the order of the
 * text. A number that is missing reads as 0, which only the content size treats as a failure.
 */
#include "managers/presentation/SheetDescriptor.h"

#include "platform/data/Json.h"

namespace vorbela {
namespace {

Vec2 readPair(const Json& record, std::string_view x, std::string_view y) {
    return {static_cast<float>(record[x].number().value_or(0)),
            static_cast<float>(record[y].number().value_or(0))};
}

Frame readFrame(const Json& record) {
    Frame frame{record["name"].text().value_or(""),
                Rect::at(readPair(record, "x", "y"), readPair(record, "width", "height"))};
    // Only a trimmed frame carries these: where the kept part lay, and how large the whole was.
    if (record.has("sourceWidth")) {
        frame.trimOffset = readPair(record, "sourceX", "sourceY");
        frame.untrimmedSize = readPair(record, "sourceWidth", "sourceHeight");
    }
    return frame;
}

} // namespace

std::optional<SheetDescriptor> SheetDescriptor::parse(std::string_view json) {
    // Text that does not parse becomes an empty record, which the size check below then refuses.
    const Json record = Json::parse(json).value_or(Json());
    SheetDescriptor descriptor{readPair(record, "sheetContentWidth", "sheetContentHeight")};
    if (descriptor.contentSize.x <= 0 || descriptor.contentSize.y <= 0) {
        return std::nullopt;
    }
    for (const Json& frame : record["frames"].items()) {
        descriptor.frames.push_back(readFrame(frame));
    }
    return descriptor;
}

} // namespace vorbela

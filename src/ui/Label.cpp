#include "ui/Label.h"

namespace vorbela {
namespace {

FXText& addLabel(Node& parent, Kit kit, const char* charset, float charSpacing, LabelOptions options) {
    FXText& label = kit.text.CreateText(parent, {.fontName = charset,
                                                 .text = std::move(options.text),
                                                 .x = options.at.x,
                                                 .y = options.at.y,
                                                 .originX = options.origin,
                                                 .charSpacing = charSpacing,
                                                 .charBaseLine = BaseLine::Top});
    label.setScale(options.scale);
    return label;
}

} // namespace

FXText& addWords(Node& parent, Kit kit, LabelOptions options) {
    return addLabel(parent, kit, "vro", 2, std::move(options));
}

FXText& addFigures(Node& parent, Kit kit, LabelOptions options) {
    return addLabel(parent, kit, "wnump", 1, std::move(options));
}

} // namespace vorbela

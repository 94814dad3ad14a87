#include "ui/spare/BoundedLabel.h"

namespace vorbela {

BoundedLabel::BoundedLabel(Runtime& runtime, const Options& options) : Group(runtime) {
    if (!options.bounds) {
        return;
    }
    const Vec2 side = options.align == Align::Left    ? anchors::TOP_LEFT
                      : options.align == Align::Right ? anchors::TOP_RIGHT
                                                      : anchors::TOP;
    text_ = &addAt<Text>(
        options.bounds->pointAt(side), options.text,
        TextStyle{.font = options.font, .size = options.size, .color = options.textColor.toColor()});
    text_->anchor = side;
}

void BoundedLabel::setText(std::string_view text) {
    if (text_) {
        text_->setText(text);
    }
}

void BoundedLabel::setTextColor(Rgba color) {
    if (text_) {
        text_->setColor(color.toColor());
    }
}

} // namespace vorbela

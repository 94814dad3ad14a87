#pragma once

#include "platform/display/ImageSheet.h"
#include "platform/display/Node.h"

namespace vorbela {

/// A picture stretched over the node's box, which starts at the picture's own size unless one is given.
class Image : public Node {
public:
    Image(Runtime& runtime, Picture shown, std::optional<Vec2> size = {})
        : Node(runtime, size.value_or(shown.size())), picture(std::move(shown)) {}
    Image(Runtime& runtime, const FileRef& file, std::optional<Vec2> size = {})
        : Image(runtime, Picture::load(runtime, file), size) {}

    Picture picture;
    /// A tint that changes across the box.
    std::optional<Gradient> gradient;

    std::optional<Caption> caption() const override {
        return picture ? std::optional(Caption{Caption::Kind::Image, picture.frame().name}) : std::nullopt;
    }

protected:
    void draw(const Canvas& canvas) const override { picture.draw(canvas, box(), {WHITE, gradient, box()}); }
};

} // namespace vorbela

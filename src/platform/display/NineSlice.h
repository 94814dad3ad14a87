#pragma once

#include "platform/display/Image.h"

namespace vorbela {

/// The sizes of two opposite corners of a picture.
struct Border {
    Vec2 topLeft;
    Vec2 bottomRight = topLeft;
};

/// A picture that keeps its corners, and stretches its edges and its middle. With no border it is a plain
/// image.
class NineSlice : public Image {
public:
    NineSlice(Runtime& runtime, Picture shown, std::optional<Vec2> size, Border border)
        : Image(runtime, std::move(shown), size), border_(border) {}

protected:
    void draw(const Canvas& canvas) const override;

private:
    Border border_;
};

} // namespace vorbela

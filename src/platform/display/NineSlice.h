#pragma once

#include "platform/display/Image.h"

namespace vorbela {

/// A picture that keeps its corners, `border` wide and high, and stretches its edges and its middle.
class NineSlice : public Image {
public:
    NineSlice(Runtime& runtime, Picture shown, Vec2 size, Vec2 border)
        : Image(runtime, std::move(shown), size), border_(border) {}

protected:
    void draw(const Canvas& canvas) const override;

private:
    Vec2 border_;
};

} // namespace vorbela

#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// The heights of the dark stripes along the window's edges; 0 leaves one out.
struct Stripes {
    float top = 38;
    float bottom = 38;
};

/// The lit stage behind every full screen.
class Backdrop : public Group {
public:
    Backdrop(Runtime& runtime, Kit kit, Stripes stripes = {});
};

/// Keeps a node at `offset` from a point of the window's visible area, given as an anchor, whatever its
/// shape.
void pin(Node& node, Vec2 anchor, Vec2 offset = {});

/// A small sign of the "gui" sheet that stays in one corner of the window, given as an anchor.
Button& addCornerButton(Node& parent, Kit kit, const std::string& frame, Vec2 corner,
                        std::function<void()> action);

} // namespace vorbela

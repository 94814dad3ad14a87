#pragma once

#include "platform/display/NineSlice.h"

namespace vorbela {

/// A panel of any size behind the objectives.
class NineSlicePanel : public NineSlice {
public:
    /// The blue frame, or a sheet of paper to lay inside it.
    enum class Look { Frame, Paper };

    NineSlicePanel(Runtime& runtime, Vec2 size, Look look = Look::Frame)
        : NineSlice(runtime,
                    Picture::load(runtime,
                                  {look == Look::Frame ? "images/objcanvas.png" : "images/canvas_obj.png"}),
                    size, look == Look::Frame ? FRAME_CORNERS : PAPER_CORNERS) {}

private:
    static constexpr Border FRAME_CORNERS{{20, 20}};
    static constexpr Border PAPER_CORNERS{{10, 10}};
};

} // namespace vorbela

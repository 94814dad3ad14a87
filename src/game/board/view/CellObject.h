#pragma once

#include "game/board/view/BoardArt.h"
#include "platform/display/Image.h"

namespace vorbela::board {

/// Shows what lies on one square, under its modifier.
class CellObject : public Group {
public:
    CellObject(Runtime& runtime, const BoardArt& art);

    CellContent content() const { return content_; }

    /// Makes it as good as new, whatever it was doing.
    void reset(CellContent content);
    void setModifier(Modifier modifier);
    /// Counts as the new code at once. After the delay its picture shrinks, and grows back as the new one.
    void morphInto(Code code, Duration delay);
    /// A selected object pulses.
    void setSelected(bool selected);

private:
    void pulse();
    void keepPulsing();

    const BoardArt& art_;
    Image& obj_;
    Image& mod_;
    CellContent content_;
    bool selected_ = false;
    bool pulsing_ = false;
};

} // namespace vorbela::board

#pragma once

#include "platform/display/Node.h"

namespace vorbela {

class FXText;

namespace board {

/// One of the host's bars. Values are percentages.
class Bar {
public:
    /// The value last set, however far the picture has got.
    virtual float value() const = 0;
    virtual void setValue(float percent, bool animated) = 0;

protected:
    ~Bar() = default;
};

/// Shows the share of the level's time that is gone.
class TimeBar : public Bar {
public:
    /// The stars, from 0 to 3, that a level won now would earn.
    virtual int activeStars() const = 0;

protected:
    ~TimeBar() = default;
};

/// What the host shows around the board.
struct GameOverlay {
    /// In screen coordinates, in front of the board. The shelf goes just in front of its first child; the
    /// goal indicator and the help go in front of all.
    Node& group;
    FXText& score;
    FXText& lvlLabel;
    TimeBar& timeBar;
    /// The combo meter; may be null.
    Bar* leftBar = nullptr;
};

/// Where the host says which popup it shows.
struct SuperLayer {
    NodeRef<> popup;
    bool isPausePopup = false;

    bool showsPausePopup() const { return popup && isPausePopup; }
};

} // namespace board
} // namespace vorbela

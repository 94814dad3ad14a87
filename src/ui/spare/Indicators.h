#pragma once

#include "ui/Kit.h"

// Small ready-made pieces that no screen of the quiz uses. Whoever does registers the frames that they name.

namespace vorbela {

/// A row of dots, centred on the origin, that shows which page is open.
class Dots : public Group {
public:
    Dots(Runtime& runtime, Kit kit, int count);

    /// From 1.
    void setActive(int number);

private:
    Picture normal_;
    Picture active_;
    std::vector<Image*> dots_;
};

/// A row of thin bars from the origin to the right, lit up to a fraction.
class LedBar : public Group {
public:
    LedBar(Runtime& runtime, Vec2 extent, float fraction);

    void update(float fraction);
};

/// A level's badge on a map, with its number and its stars.
class LevelElement : public Group {
public:
    struct Level {
        int number = 1;
        int stars = 0;
        bool locked = false;
        bool played = false;
    };

    LevelElement(Runtime& runtime, Kit kit, const Level& level);

    /// Open, and not played yet.
    const bool next;

    /// Deletes the number.
    void dispose() { number_.remove(); }

private:
    NodeRef<FXText> number_;
};

} // namespace vorbela

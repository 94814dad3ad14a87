#pragma once

#include "managers/presentation/SpritesManager.h"

namespace vorbela {

/// A goal's bar in the board game: a coloured part that slides into a track, centred on the origin.
class SymbolBar : public Group {
public:
    /// The number, from 1 to 8, chooses the colour.
    SymbolBar(Runtime& runtime, SpritesManager& sprites, int number);

    float value() const { return value_; }
    void setValue(float percent, bool animated = false);

private:
    Node* fill_ = nullptr;
    float value_ = 0;
};

} // namespace vorbela

#pragma once

#include "managers/presentation/SpritesManager.h"
#include "ui/text/TextEngine.h"

namespace vorbela {

/// What every widget is built with.
struct Kit {
    SpritesManager& sprites;
    TextEngine& text;
};

} // namespace vorbela

#pragma once

#include "game/board/model/Rules.h"

#include <optional>
#include <string_view>

namespace vorbela::board {

/// The points in which the two variants look different. The defaults are the current one's.
struct Look {
    /// Draws from the sheet of 256 large frames, numbered as in the level records, in place of "syms".
    bool usesLegacySheet = false;
    /// Of squares and their contents.
    float cellScale = 1;
    float particleSize = 110;
    float fairyDustRadius = 39;
    /// How large a caught star gets on its way to the indicator.
    float starPopScale = 2.4F;
    /// Of the picture beside a goal's bar.
    float goalPictureScale = 0.6F;
    float goalPictureGap = 5;
    /// The shelf is plain buttons, each good for one use.
    bool hasButtonShelf = false;
    /// Takes the place of the string table's text.
    std::optional<std::string_view> freeTimeBanner;
};

/// One engine plays both variants of the game; this tells it which.
struct Variant {
    Rules rules;
    Look look;
};

inline constexpr Variant CURRENT_VARIANT{};

inline constexpr Variant OLDER_VARIANT{
    .rules = OLDER_RULES,
    .look = {.usesLegacySheet = true,
             .cellScale = 2.F / 3,
             .particleSize = 128,
             .fairyDustRadius = 24,
             .starPopScale = 1.6F,
             .goalPictureScale = 0.4F,
             .goalPictureGap = 8,
             .hasButtonShelf = true,
             .freeTimeBanner = "xoxxo"},
};

} // namespace vorbela::board

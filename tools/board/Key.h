/*
 * Makes a labelled button from a `Key`: the caller chooses the picture, place, text and action,
 * while `addKey` derives the second frame with the suffix "_h" and sets one label style for every
 * key.
 */
#pragma once

#include "managers/presentation/SpritesManager.h"
#include "ui/Theme.h"

namespace vorbela::board {

struct Key {
    /// Of the sheet "gui".
    std::string frame;
    Vec2 at;
    std::string label;
    std::function<void()> onRelease;
};

inline void addKey(Node& parent, SpritesManager& sprites, Key key) {
    sprites.newButton(parent, {.frame = key.frame,
                               .overFrame = key.frame + "_h",
                               .at = key.at,
                               .label = std::move(key.label),
                               .labelStyle = theme::keyLabel(18),
                               .labelOffset = theme::KEY_LABEL_OFFSET,
                               .onRelease = std::move(key.onRelease)});
}

} // namespace vorbela::board

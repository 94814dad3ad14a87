/*
 * Makes a key as a sprite button, taking its look and action from the options and its label's
 * style and offset from the theme.
 */
#include "ui/Key.h"

#include "ui/Theme.h"

namespace vorbela {

// The sheet must hold two frames for each key: "ok" also needs "ok_h". The options come by value,
// so the label and the action can be moved out.
Button& addKey(Node& parent, Kit kit, KeyOptions options) {
    return kit.sprites.newButton(parent, {.sheet = options.sheet,
                                          .frame = options.frame,
                                          .overFrame = options.frame + "_h",
                                          .at = options.at,
                                          .size = options.size,
                                          .label = std::move(options.label),
                                          .labelStyle = theme::keyLabel(options.labelSize),
                                          .labelOffset = theme::KEY_LABEL_OFFSET,
                                          .pressedLabelColor = options.pressedLabelColor,
                                          .onRelease = std::move(options.onRelease)});
}

} // namespace vorbela

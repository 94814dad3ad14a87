/*
 * Builds a message bubble in its parent's coordinates. centerFor picks a centre that keeps the
 * panel within the screen's width, the constructor lays panel and text around it, and the arrow,
 * if asked for, hangs in a group of its own and bobs without end.
 */
#include "game/board/view/HelpPopup.h"

namespace vorbela::board {
namespace {

constexpr float CORNER_SIZE = 30;
constexpr float BOB_REACH = 8;
constexpr auto BOB_TIME = 200ms;
constexpr Color MESSAGE_COLOR{1, 0.7F, 0};

Vec2 centerFor(const HelpRecord& help, Vec2 panelSize, Vec2 offset, const Rect& visible) {
    Vec2 center = SCREEN_CENTER;
    if (help.gfxx && !help.centered) {
        center.x = *help.gfxx;
    }
    if (help.gfxy) {
        // Half a height away, the panel's edge meets the point: gfxy 100 and a height of 80 give
        // 140 with `up`, so the top is at 100, and 60 without.
        center.y = *help.gfxy + (help.gfx.up ? panelSize.y : -panelSize.y) / 2;
    }
    // With a panel 200 wide, an offset of 50 and a visible right edge of 320, x stays between 50
    // and 170. If the panel is too wide for both limits, the left one wins. A given msgx is
    // clamped too; y is not.
    const float leftmost = panelSize.x / 2 - offset.x;
    const float rightmost = visible.right() - panelSize.x / 2 - offset.x;
    return {std::max(std::min(help.msgx.value_or(center.x), rightmost), leftmost),
            help.msgy.value_or(center.y)};
}

void bob(Node& arrow) {
    arrow.animateTo({.y = BOB_REACH}, {.time = BOB_TIME, .easing = easing::inQuad});
    arrow.animateTo({.y = -BOB_REACH},
                    {.time = BOB_TIME, .delay = BOB_TIME, .easing = easing::outQuad, .onComplete = [&arrow] {
                         bob(arrow);
                     }});
}

} // namespace

HelpPopup::HelpPopup(Runtime& runtime, const BoardKit& kit, const HelpRecord& help, Vec2 panelSize,
                     Vec2 offset)
    : Group(runtime) {
    const Vec2 center = centerFor(help, panelSize, offset, runtime.screen().visible);
    addPanel(kit.sprites, Rect::around(center, panelSize), help.showClose);
    FXText& message = kit.text.CreateText(*this, {.fontName = "small",
                                                  .text = help.msg,
                                                  .x = center.x,
                                                  .y = center.y + 10,
                                                  .textFlow = Align::Center,
                                                  .wrapWidth = panelSize.x - 20,
                                                  .charSpacing = -1,
                                                  .lineSpacing = 0,
                                                  .color = MESSAGE_COLOR});
    message.setScale(0.8F);
    if (help.gfx.arrow) {
        // Uses the record's own point, not the clamped centre, so the arrow stays on its target
        // when the panel had to shift.
        addArrow(kit.sprites, {help.gfxx.value_or(center.x), help.gfxy.value_or(center.y)}, help.gfx.up);
    }
    animateFrom(*this, {.alpha = 0}, {.time = 300ms});
}

void HelpPopup::addPanel(SpritesManager& sprites, const Rect& panel, bool showClose) {
    const std::array xs{panel.x, panel.x + CORNER_SIZE, panel.right() - CORNER_SIZE, panel.right()};
    const std::array ys{panel.y, panel.y + CORNER_SIZE, panel.bottom() - CORNER_SIZE, panel.bottom()};
    // Piece 5 is column 2 of row 1 and takes frame 6. Corners stay 30 by 30, so a panel needs more
    // than 60 each way.
    for (std::size_t piece = 0; piece < 9; ++piece) {
        const Vec2 from{xs[piece % 3], ys[piece / 3]};
        const Vec2 to{xs[piece % 3 + 1], ys[piece / 3 + 1]};
        sprites.newImageRect(*this, "help", (showClose ? "help_close_" : "help_") + std::to_string(piece + 1),
                             {from, to - from, anchors::TOP_LEFT});
    }
}

void HelpPopup::addArrow(SpritesManager& sprites, Vec2 point, bool up) {
    Group& arrow = addAt<Group>(point);
    // Turning the group flips the bobbing along with the image.
    arrow.rotation = up ? 180 : 0;
    bob(sprites.newImageRect(arrow, "help", "helpArrow", {{0, -BOB_REACH}}));
}

} // namespace vorbela::board

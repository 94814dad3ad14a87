/*
 * Places help bubbles on the screen and checks that their texts can be drawn in full.
 */
#include "game/board/view/HelpPopup.h"

#include "game/board/BoardFixture.h"
#include "game/board/view/PlainLabel.h"

namespace vorbela::board {
namespace {

// BoardFixture supplies the overlay, services, language and log lines, set up anew for each test.
struct BoardTexts : testing::Test, BoardFixture {};

TEST_F(BoardTexts, TheBubbleStandsBesideItsPointAndStaysOnTheScreen) {
    struct Case {
        HelpRecord help;
        Vec2 offset;
        Vec2 centerOnScreen;
    };
    // Centers are in screen coordinates for a bubble of 380 by 120. The point at x 470 pulls it
    // right until its edge meets 480, hence 480 - 190 = 290; the one at x 20 pushes it left to 0,
    // hence 190. centered and an explicit msgx and msgy override the point.
    const std::vector<Case> cases{
        {{}, {}, {240, 160}},
        {{.gfxx = 470, .gfxy = 200}, {}, {290, 140}},
        {{.gfx = {.up = true}, .gfxx = 470, .gfxy = 100, .centered = true}, {}, {240, 160}},
        {{.gfx = {.up = true}, .gfxx = 470, .gfxy = 100, .msgx = 200, .msgy = 70}, {}, {200, 70}},
        {{.gfxx = 20, .gfxy = 200}, BOARD_ORIGIN, {190, 144}},
    };
    for (const auto& [help, offset, center] : cases) {
        // The offset goes to the popup as well as to its parent, as it must hold to the screen's
        // edges from inside a shifted group.
        Node& popup = overlay.addAt<Group>(offset).add<HelpPopup>(services.kit, help, Vec2{380, 120}, offset);
        EXPECT_EQ(popup.screenBounds(), Rect::around(center, {380, 120})) << center.x << ", " << center.y;
    }
}

TEST_F(BoardTexts, TheBubblesFontHasEveryLetterOfEveryHelp) {
    for (const LevelRecord& level : LevelTable::standard().levels) {
        for (const HelpRecord& help : level.help) {
            label().setText(help.msg);
        }
    }
    for (Code code = POWERUPS_SINGLEMOUTH; code <= POWERUPS_SHUFFLEBOARD; ++code) {
        label().setText(language.getString(helpKey(code)).value());
    }
    // Setting a text with a letter that the font lacks is expected to leave a log line, so silence
    // means that all were found.
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(BoardTexts, APlainLabelKeepsItsLeftEdge) {
    auto& label = overlay.addAt<PlainLabel>({100, 50}, "7");
    const Rect before = label.bounds();
    label.update("7000");
    EXPECT_EQ(label.bounds().x, before.x);
    EXPECT_GT(label.bounds().width, before.width);
}

} // namespace
} // namespace vorbela::board

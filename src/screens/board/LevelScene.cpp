/*
 * Draws the panel that level overlays build on. Header and footer are measured from the edges of
 * PANEL, so a new size moves the title and buttons along with it.
 */
#include "screens/board/LevelScene.h"

namespace vorbela {
namespace {

constexpr Rect PANEL = Rect::around(SCREEN_CENTER, {316.5F, 296.5F});
constexpr float HEADER_Y = PANEL.y + 22;
constexpr float FOOTER_Y = PANEL.bottom() - 37;

} // namespace

void LevelScene::addPanel(const std::string& title, const std::string& buttonFrame,
                          std::function<void()> onButton) {
    // The same frame serves both states, so a button keeps its picture while pressed.
    const auto addButton = [this](const std::string& frame, Vec2 at, std::function<void()> action) {
        context_.sprites.newButton(
            view(),
            {.sheet = "gui1", .frame = frame, .overFrame = frame, .at = at, .onRelease = std::move(action)});
    };
    view().addAt<Image>(SCREEN_CENTER, FileRef{"images/popup_levelbase.png"}, PANEL.size());
    context_.text.CreateText(view(),
                             {.fontName = "ag_ro", .text = title, .x = SCREEN_CENTER.x, .y = HEADER_Y + 2});
    addButton(buttonFrame, {SCREEN_CENTER.x, FOOTER_Y}, std::move(onButton));
    // Goes through close(), so it ends in the overlay's own dismissed.
    addButton("btn_close", {PANEL.right() - 22, HEADER_Y}, closeAction());
}

} // namespace vorbela

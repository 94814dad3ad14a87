/*
 * Builds three ready-made groups, each complete once its constructor returns. The help panel and
 * the popup share hangPieces, which stacks three images downward from the group's origin and hands
 * back the rectangle of the middle one. Texts, switch and pictures are then placed by that
 * rectangle, so they follow when the top piece or the middle changes size.
 */
#include "ui/spare/Panels.h"

#include "platform/core/Ascii.h"
#include "ui/Backdrop.h"
#include "ui/Theme.h"

namespace vorbela {
namespace {

constexpr float STRIP_MARGIN = 10;
constexpr float HELP_WIDTH = 380;
constexpr float HELP_MARGIN = 20;
constexpr Vec2 ENDING_MIDDLE{333, 305};

/// Hangs a top piece, a middle of this size and a bottom piece from the origin. Returns where the middle
/// lies.
Rect hangPieces(Node& parent, Kit kit, std::string_view sheet, const std::array<const char*, 3>& frames,
                Vec2 middle) {
    // Returns the y of the piece's lower edge, which is where the next piece starts. Without a
    // height the piece keeps the one it was created with, but its width is still set to the
    // middle's.
    const auto hang = [&](const char* frame, float top, std::optional<float> height) {
        auto& piece =
            kit.sprites.newImageRect(parent, sheet, frame, {.at = {0, top}, .anchor = anchors::TOP});
        piece.size = {middle.x, height.value_or(piece.size.y)};
        return top + piece.size.y;
    };
    const float middleTop = hang(frames[0], 0, std::nullopt);
    // The inner call runs first, and its result is the top of the bottom piece. With a top piece
    // 40 high and a middle of 305, the middle starts at 40 and the bottom piece at 345.
    hang(frames[2], hang(frames[1], middleTop, middle.y), std::nullopt);
    return Rect::at({-middle.x / 2, middleTop}, middle);
}

} // namespace

HelpStrip::HelpStrip(Runtime& runtime, Kit kit, std::string_view text, float height) : Group(runtime) {
    const float width = runtime.screen().visible.width;
    // The origin is raised by half the height, so a strip centred on it ends at the window's lower
    // edge: a height of 40 gives -20.
    pin(*this, anchors::BOTTOM, {0, -height / 2});
    kit.sprites.newImageRect(*this, "catalog", "canvas", {.size = Vec2{width, height}});
    label_ = &add<Text>(
        text,
        TextStyle{.size = 13, .align = Align::Left, .width = width - 2 * STRIP_MARGIN, .maxHeight = height});
}

HelpPanel::HelpPanel(Runtime& runtime, Kit kit, std::string_view text, float height,
                     std::function<void(bool)> onToggle)
    : Group(runtime) {
    const Rect middle =
        hangPieces(*this, kit, "tuts", {"topBase", "middleBase", "bottomBase"}, {HELP_WIDTH, height});
    addAt<Text>(middle.center(), text, TextStyle{.width = HELP_WIDTH - 2 * HELP_MARGIN, .maxHeight = height});
    const Rect box = SpritesManager::newSwitch(*this, false, {middle.x + HELP_MARGIN, middle.bottom()},
                                               std::move(onToggle))
                         .bounds();
    // Growing the box by 8 pushes its right edge out, so the label, anchored at its left, keeps a
    // gap from the switch.
    addAt<Text>(box.grown(8).pointAt(anchors::RIGHT), "Non mostrare più").anchor = anchors::LEFT;
}

EndingPopup::EndingPopup(Runtime& runtime, Kit kit, const Outcome& outcome, std::function<void()> onClose)
    : Group(runtime) {
    const std::string message = outcome.won ? "DILLO A TUTTI I TUOI AMICI E RICOMINCIA UNA NUOVA PARTITA!"
                                            : "QUESTA VOLTA HA VINTO " + ascii::upperCase(outcome.opponent) +
                                                  ".\nRIPROVA, PUOI FARE DI MEGLIO!";
    const Rect middle =
        hangPieces(*this, kit, "popups", {"popup_top", "popup_center", "popup_bottom"}, ENDING_MIDDLE);

    addAt<Text>({0, 22}, outcome.won ? "HAI VINTO!" : "PECCATO!", theme::keyLabel(24));
    addAt<Text>(middle.pointAt({0.5F, 0.1F}), message, TextStyle{.width = 280, .maxHeight = 54});
    addAt<Image>(middle.center(), FileRef{outcome.won ? "images/bg_vittoria.png" : "images/bg_sconfitta.png"},
                 Vec2{280, 170});
    // Added after the background at the same centre, so it lies on top. After a defeat the
    // opponent's name is also the file name of the picture, so it must match a file in the
    // documents folder.
    addAt<Image>(middle.center(),
                 FileRef{(outcome.won ? "avatar" : outcome.opponent) + ".png", Folder::Documents});
    addAt<Text>(middle.pointAt({0.5F, 0.9F}), fmt::format("PUNTI: {}", outcome.points), theme::keyLabel(20));
    // Level with the title, 22 below the origin, and 21 in from the right edge: 333 / 2 - 21 =
    // 145.5.
    kit.sprites.newButton(*this, {.sheet = "popups",
                                  .frame = "button_close",
                                  .at = {middle.right() - 21, 22},
                                  .onRelease = std::move(onClose)});
}

} // namespace vorbela

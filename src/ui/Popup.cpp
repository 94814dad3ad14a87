#include "ui/Popup.h"

#include "platform/display/Shapes.h"
#include "platform/widgets/Spinner.h"
#include "ui/Key.h"
#include "ui/Label.h"

namespace vorbela {
namespace {

constexpr float PLAIN_WIDTH = 333;
constexpr float OBJECTIVES_WIDTH = 397;
constexpr float BOTTOM_HEIGHT = 29;
constexpr float LIP_HEIGHT = 10;
constexpr float TEXT_WIDTH = 280;

/// From the top-right corner of the popup to that of the close button.
constexpr Vec2 CLOSE_INSET{-7, 8};
constexpr Vec2 TITLE_AT{-5, 42};
/// What the title leaves free at each end of the header.
constexpr float TITLE_MARGIN = 38;

constexpr float STRIP_HEIGHT = 44;
constexpr float STRIP_INSET = 7;
constexpr float STRIP_RISE = 28;
constexpr float STRIP_RADIUS = 12;
constexpr Color STRIP_COLOR{0, 0, 0.2F, 0.4F};

} // namespace

Popup::Popup(Runtime& runtime, Kit kit, PopupOptions options)
    : Group(runtime), width_(options.style == PopupStyle::Objectives ? OBJECTIVES_WIDTH : PLAIN_WIDTH) {
    if (options.style == PopupStyle::Party) {
        addPartyPieces(kit, options.height);
    } else {
        addPieces(kit, options.style == PopupStyle::Objectives ? "popup_objs" : "popup", options.height);
    }
    addTitle(kit, options.title);

    if (!options.text.empty()) {
        const float floor = height_ - (options.onConfirm ? STRIP_RISE + STRIP_HEIGHT / 2 : 0);
        const TextStyle style{.width = TEXT_WIDTH,
                              .maxHeight = options.textHeight.value_or(floor - CONTENT_Y),
                              .embossed = true};
        addAt<Text>({0, CONTENT_Y}, options.text, style).anchor = anchors::TOP;
    }
    if (options.onClose) {
        kit.sprites
            .newButton(*this, {.sheet = "popups",
                               .frame = "btn_close",
                               .overFrame = "btn_close_h",
                               .at = Vec2{width_ / 2, 0} + CLOSE_INSET,
                               .onRelease = std::move(options.onClose)})
            .anchor = anchors::TOP_RIGHT;
    }
    if (options.onConfirm) {
        addButtonRow(kit, options);
    }
}

void Popup::addPieces(Kit kit, const std::string& prefix, float middleHeight) {
    const auto hang = [&](const char* piece, float top, float pieceHeight) {
        kit.sprites.newImageRect(*this, "popups", prefix + piece,
                                 {{0, top}, Vec2{width_, pieceHeight}, anchors::TOP});
    };
    hang("_middle", CONTENT_Y, middleHeight);
    hang("_bottom", CONTENT_Y + middleHeight, BOTTOM_HEIGHT);
    hang("_top", 0, CONTENT_Y);
    height_ = CONTENT_Y + middleHeight + BOTTOM_HEIGHT - LIP_HEIGHT;
}

// These two frames lie on their side in the sheet.
void Popup::addPartyPieces(Kit kit, float bodyHeight) {
    const auto hang = [&](const char* frame, float top, float pieceHeight) {
        kit.sprites
            .newImageRect(*this, "popups", frame, {{0, top + pieceHeight / 2}, Vec2{pieceHeight, width_}})
            .rotation = -90;
    };
    hang("popup_party_bottom", CONTENT_Y, bodyHeight);
    hang("popup_party_top", 0, CONTENT_Y);
    height_ = CONTENT_Y + bodyHeight - LIP_HEIGHT;
}

void Popup::addTitle(Kit kit, const std::string& title) {
    addWords(*this, kit, {.text = title, .at = TITLE_AT}).shrinkToFit(width_ - 2 * TITLE_MARGIN);
}

void Popup::addButtonRow(Kit kit, PopupOptions& options) {
    const float y = height_ - STRIP_RISE;
    const auto addChoice = [&](const char* frame, const char* label, float x, std::function<void()> action) {
        addKey(*this, kit,
               {.frame = frame,
                .at = {x, y + 1},
                .label = label,
                .labelSize = 18,
                .pressedLabelColor = BLACK.withAlpha(0.5F),
                .onRelease = std::move(action)});
    };
    addAt<Rectangle>({0, y}, Vec2{width_ - 2 * STRIP_INSET, STRIP_HEIGHT}, STRIP_COLOR, STRIP_RADIUS);
    addChoice("btn_aqua", "OK", options.onCancel ? 55 : 0, std::move(options.onConfirm));
    if (options.onCancel) {
        addChoice("btn_red", "ANNULLA", -67, std::move(options.onCancel));
    }
}

Node& createSpinner(Node& parent) {
    constexpr Vec2 SIZE{80, 80};
    constexpr float STEP_DEGREES = 360.F / 7;
    constexpr Duration STEP_TIME = 60ms;
    return parent.add<Spinner>(Picture::load(parent.runtime(), {"images/spinner_hover.png"}), SIZE,
                               STEP_DEGREES, STEP_TIME);
}

} // namespace vorbela

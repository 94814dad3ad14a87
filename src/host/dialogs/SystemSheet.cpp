/*
 * Builds the card of an alert in one go: words and keys are laid out at full height in a scrolling
 * pane each, then both are fitted into a card of at most MAX_HEIGHT. `fullHeight` carries the
 * result of the layout to `fitInto`, so a pane has to be filled before it is fitted. The keys are
 * fitted first and the words get the room that is left.
 */
#include "host/dialogs/SystemSheet.h"

#include "platform/core/Utf8.h"
#include "platform/device/Graphics.h"
#include "platform/display/Shapes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"

#include <algorithm>

namespace vorbela::host {
namespace {

constexpr float WIDTH = 300;
constexpr float MAX_HEIGHT = 300;
constexpr float MARGIN = 16;
constexpr float INNER_WIDTH = WIDTH - 2 * MARGIN;
constexpr float GAP = 6;
constexpr float KEY_HEIGHT = 32;
constexpr float KEY_PADDING = 8;
constexpr float KEY_RADIUS = 8;
constexpr float CARD_RADIUS = 14;
constexpr float LABEL_SIZE = 13;
constexpr int SHADOW_LAYERS = 6;
/// What the words keep when there are more keys than fit.
constexpr float LEAST_WORDS_HEIGHT = 80;

constexpr Color DIMMING = BLACK.withAlpha(0.5F);
constexpr Color SHADOW = BLACK.withAlpha(0.05F);
constexpr Color PAPER = Color::hex(0xFAFBFC);
constexpr Color TITLE_INK = Color::hex(0x1B1F27);
constexpr Color TEXT_INK = Color::hex(0x434A57);
constexpr Color KEY_FILL = Color::hex(0xE6ECF6);
constexpr Color KEY_INK = Color::hex(0x1757C2);
constexpr Color PRESSED_TINT = Color::hex(0xD2D8E4);
constexpr Color SCROLL_THUMB = BLACK.withAlpha(0.25F);

/// A column of the card, with a thumb beside it when it is taller than its room.
class Pane : public ScrollView {
public:
    explicit Pane(Runtime& runtime) : ScrollView(runtime, {}) { anchor = anchors::TOP; }

    // The bottom of what has been laid out so far, which may be far more than the pane will show.
    float fullHeight = 0;

    void fitInto(float room) {
        size = {WIDTH, std::min(fullHeight, room)};
        if (fullHeight > room) {
            // The thumb is to the pane as the pane is to its content: a room of 200 for 400 gives
            // 100. MARGIN is its least length, however long the text.
            thumb_ = add<Rectangle>(Vec2{3, std::max(room * room / fullHeight, MARGIN)}, SCROLL_THUMB, 1.5F);
        }
        setContentHeight(fullHeight);
    }

protected:
    void scrolled() override {
        if (thumb_) {
            // Runs from 0 at the top to 1 at the end. A thumb exists only where the content is
            // taller than the pane, so the divisor is above zero. In a pane of 200 a thumb of 100
            // moves from -50 to 50 about the middle.
            const float share = offset() / (fullHeight - size.y);
            thumb_->position = {(WIDTH - MARGIN) / 2, (share - 0.5F) * (size.y - thumb_->size.y)};
        }
    }

private:
    NodeRef<> thumb_;
};

void addParagraph(Pane& pane, const std::string& words, TextStyle style) {
    if (!words.empty()) {
        style.width = INNER_WIDTH;
        // The gap goes between paragraphs, so none is left above the text when the title is empty.
        const float top = pane.fullHeight > 0 ? pane.fullHeight + GAP : 0;
        Text& text = pane.content().addAt<Text>({WIDTH / 2, top}, words, std::move(style));
        text.anchor = anchors::TOP;
        pane.fullHeight = top + text.size.y;
    }
}

// The columns and the gaps between them fill INNER_WIDTH: two columns give (268 + 6) / 2 - 6 = 131
// each.
float keyWidth(std::size_t columns) {
    return (INNER_WIDTH + GAP) / static_cast<float>(columns) - GAP;
}

// One label too wide for its share of a single row puts all keys in one column. No labels give 0
// columns, by which nothing is divided, as `addKeys` then has no key to place.
std::size_t columnsFor(Graphics& graphics, const std::vector<std::string>& labels) {
    const bool fitOneRow = std::ranges::all_of(labels, [&](const std::string& label) {
        return graphics.textWidth({SYSTEM_FONT_BOLD, LABEL_SIZE}, label) + 2 * KEY_PADDING <=
               keyWidth(labels.size());
    });
    return fitOneRow ? labels.size() : 1;
}

void addKeys(Pane& pane, const std::vector<std::string>& labels, const std::function<void(int)>& onButton) {
    const std::size_t columns = columnsFor(pane.runtime().graphics(), labels);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const Vec2 size{keyWidth(columns), KEY_HEIGHT};
        const std::size_t row = index / columns;
        const Vec2 cell{static_cast<float>(index % columns), static_cast<float>(row)};
        // In a single column the third key has the cell (0, 2), so its top is at 2 * (32 + 6) = 76
        // and its bottom at 108.
        const Rect box = Rect::at(Vec2{MARGIN, 0} + cell * (size + Vec2{GAP, GAP}), size);
        Button& key = pane.content().addAt<Button>(
            box.center(),
            ButtonOptions{.size = size,
                          .label = labels[index],
                          .labelStyle = {.font = SYSTEM_FONT_BOLD, .size = LABEL_SIZE, .color = KEY_INK},
                          .pressedTint = PRESSED_TINT,
                          .onRelease = [onButton, index] { onButton(static_cast<int>(index)); }});
        // Sent to the back so as not to cover the label.
        key.add<Rectangle>(size, KEY_FILL, KEY_RADIUS).toBack();
        pane.fullHeight = box.bottom();
    }
}

void addCard(Node& ground, Vec2 size) {
    // The layers lie over one another and reach from 1.5 to 9 beyond the card, so the shadow is
    // darkest at its rim and thins outwards.
    for (int layer = 1; layer <= SHADOW_LAYERS; ++layer) {
        const float spread = 1.5F * static_cast<float>(layer);
        ground.addAt<Rectangle>({0, 3}, size + Vec2{spread, spread} * 2, SHADOW, CARD_RADIUS + spread);
    }
    ground.add<Rectangle>(size, PAPER, CARD_RADIUS);
}

} // namespace

// The limit counts bytes, and a plain cut there could split a character, hence `utf8::previous`.
std::string SystemSheet::heldText(std::string text) {
    if (text.size() > MOST_TEXT_BYTES) {
        // Laid out whole, a text of megabytes would hold up the game for seconds.
        text.resize(utf8::previous(text, MOST_TEXT_BYTES + 1));
        text += "…";
    }
    return text;
}

SystemSheet::SystemSheet(Runtime& runtime, const Alert& alert, const std::function<void(int)>& onButton)
    : Group(runtime) {
    position = SCREEN_CENTER;
    add<TouchBlocker>();
    Node& ground = add<Rectangle>(BACKDROP.size(), DIMMING);

    Pane& words = add<Pane>();
    addParagraph(words, alert.title, {.font = SYSTEM_FONT_BOLD, .size = 16, .color = TITLE_INK});
    addParagraph(words, alert.text, {.size = 13, .color = TEXT_INK});
    Pane& keys = add<Pane>();
    addKeys(keys, alert.buttons, onButton);

    // Margins above, between and below the two panes; without keys the one between them goes.
    const float spacing = (alert.buttons.empty() ? 2.0F : 3.0F) * MARGIN;
    // With words of 400 and keys of 108, the keys may take 300 - 48 - 80 = 172 and so fit whole,
    // and the words get 300 - 48 - 108 = 144. Words shorter than LEAST_WORDS_HEIGHT leave the
    // difference to the keys.
    keys.fitInto(MAX_HEIGHT - spacing - std::min(words.fullHeight, LEAST_WORDS_HEIGHT));
    words.fitInto(MAX_HEIGHT - spacing - keys.size.y);

    const float height = spacing + words.size.y + keys.size.y;
    // Heights count from the middle of the card, and a pane hangs from its top: in a card of 300
    // the words start at -134.
    words.position.y = MARGIN - height / 2;
    keys.position.y = words.position.y + words.size.y + MARGIN;
    addCard(ground, {WIDTH, height});
}

} // namespace vorbela::host

/*
 * Lays working buttons and text fields over the places where a page's controls are drawn, and
 * tracks which one has the focus. Taps and keys lead to focus or activate; activate either follows
 * a link or has submit gather the form's fields into an address for onNavigate. The methods name a
 * control by its index in entries_, whose order is also the order of Tab and of the query. At most
 * one notice about an empty required field is kept at a time.
 */
#include "host/web/PageControls.h"

#include "platform/data/Encoding.h"
#include "platform/display/Shapes.h"
#include "platform/widgets/Button.h"

#include <algorithm>

namespace vorbela::host {
namespace {

constexpr Stroke FOCUS_RING{2, Color::hex(0xFFB020)};
constexpr Color PRESSED_SHADE = Color::hex(0xB8B8C8);
constexpr float PLACEHOLDER_ALPHA = 0.5F;

constexpr auto MISSING_TEXT = "Compila questo campo.";
constexpr Duration MISSING_TIME = 5s;
/// Light, so that it stands out from a dark page as well as from a light one.
constexpr Color MISSING_FILL = Color::hex(0xFFFDF5);
constexpr Color MISSING_INK = Color::hex(0x14113A);
constexpr Stroke MISSING_BORDER{1.5F, Color::hex(0xFFB020)};
constexpr Vec2 MISSING_PADDING{8, 5};
constexpr float MISSING_RADIUS = 5;
constexpr float MARK_SIZE = 16;
constexpr float MARK_GAP = 6;
/// The tip that points up at the field, and how far in from the field's left edge it stands.
constexpr float TIP_HEIGHT = 6;
constexpr float TIP_INSET = 18;

/// The whole of a field, which answers to its name even while it is empty.
class FieldArea : public Node {
public:
    FieldArea(Runtime& runtime, Vec2 size, std::string name) : Node(runtime, size), name_(std::move(name)) {}

    // A field named "email" answers to "input:email".
    std::optional<Caption> caption() const override {
        return Caption{Caption::Kind::Image, "input:" + name_};
    }

private:
    std::string name_;
};

// Makes one outline for each area of the control and hides them together in a group, so that focus
// can show or hide them all with a single flag.
Node& addRing(Node& parent, const PageLayout::Control& control) {
    auto& ring = parent.add<Group>();
    ring.visible = false;
    for (const Rect& area : control.areas) {
        ring.addAt<Rectangle>(area.center(), area.size(), TRANSPARENT, control.radius).stroke = FOCUS_RING;
    }
    return ring;
}

} // namespace

PageControls::PageControls(Runtime& runtime, std::vector<Control> controls, Handlers handlers)
    : Group(runtime), handlers_(std::move(handlers)) {
    for (Control& control : controls) {
        Node& ring = addRing(*this, control);
        // Growing entries_ can move its elements, so the handlers made below capture the index and
        // not a reference. The ring is a node of its own and stays where it is.
        entries_.push_back({std::move(control), &ring});
        if (entries_.back().control.isField()) {
            addField(entries_.size() - 1);
        } else {
            addButton(entries_.size() - 1);
        }
    }
    listen<KeyEvent>([this](const KeyEvent& event) {
        // Acting on the press alone keeps the release of the same key from moving the focus a
        // second time.
        if (event.phase == KeyEvent::Phase::Down) {
            onKey(event.key);
        }
    });
}

// Carries the typed text and the focus over from an earlier set of controls. They are matched by
// position, so a different number of controls carries nothing over.
void PageControls::continueFrom(const PageControls& earlier) {
    if (earlier.entries_.size() != entries_.size()) {
        return;
    }
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (const Entry& entry = entries_[index]; entry.field && earlier.entries_[index].field) {
            entry.field->setText(earlier.entries_[index].field->text());
            // The placeholder follows the text: hidden if the earlier field had any, shown if it
            // was empty.
            entry.placeholder->visible = entry.field->text().empty();
        }
    }
    if (earlier.focused_) {
        // The index fits here too, since both sets have the same size.
        focus(*earlier.focused_);
    }
}

void PageControls::focusFirstChoice() {
    // The first control that asks for the focus wins; if none does, the focus stays as it was.
    const auto choice =
        std::ranges::find_if(entries_, [](const Entry& entry) { return entry.control.autofocus; });
    if (choice != entries_.end()) {
        focus(static_cast<std::size_t>(choice - entries_.begin()));
    }
}

void PageControls::addButton(std::size_t index) {
    const Control& control = entries_[index].control;
    for (const Rect& area : control.areas) {
        // A control with two areas gets two buttons, and both activate the same index.
        auto& button =
            addAt<Button>(area.center(), ButtonOptions{.size = area.size(),
                                                       .pressedTint = PRESSED_SHADE,
                                                       .onRelease = [this, index] { activate(index); }});
        // White multiplies to no change, until the pressed button tints it.
        button.add<Rectangle>(area.size(), WHITE, control.radius).blend = Blend::Multiply;
    }
}

void PageControls::addField(std::size_t index) {
    using InputType = TextFieldOptions::InputType;
    Entry& entry = entries_[index];
    const Control& control = entry.control;
    // Shared by the whole field, its labels and the text inside it, so a tap on any of them moves
    // the ring as well as the cursor.
    const auto takeFocus = [this, index] { focus(index); };

    addAt<FieldArea>(control.areas.front().center(), control.areas.front().size(), control.name).onTap =
        takeFocus;
    for (const Rect& label : control.labelAreas) {
        addAt<Node>(label.center(), label.size()).onTap = takeFocus;
    }

    // Made even when its text is empty, so that an entry with a field has a placeholder too. Other
    // methods rely on that and check only the field.
    entry.placeholder = &addAt<Text>(control.textArea.pointAt(anchors::LEFT), control.placeholder,
                                     TextStyle{.font = control.font.name,
                                               .size = control.font.size,
                                               .color = control.color.withAlpha(PLACEHOLDER_ALPHA)});
    entry.placeholder->anchor = anchors::LEFT;

    const bool masked = control.kind == Control::Kind::Password;
    entry.field =
        &addAt<TextField>(control.textArea.center(),
                          TextFieldOptions{.size = control.textArea.size(),
                                           .font = control.font,
                                           .color = control.color,
                                           .inputType = masked ? InputType::Password : InputType::Default});
    entry.field->onTap = takeFocus;
    // Typing also shows or hides the placeholder, because dismissMissing sets it anew from the
    // text.
    entry.field->onInput = [this](TextField::Phase) { dismissMissing(); };
}

void PageControls::onKey(KeyEvent::Key key) {
    if (key == KeyEvent::Key::Tab && !entries_.empty()) {
        // Starts at the first control and wraps round after the last: with three controls, index 2
        // leads to (2 + 1) % 3 = 0. The check for an empty list keeps both the division and the
        // index valid.
        focus(focused_ ? (*focused_ + 1) % entries_.size() : 0);
    } else if (key == KeyEvent::Key::Enter && focused_) {
        activate(*focused_);
    }
}

// Moves the focus, taking down the notice and the previous ring first. Focusing the same control
// again blurs and focuses its field once more.
void PageControls::focus(std::size_t index) {
    dismissMissing();
    if (focused_) {
        const Entry& last = entries_[*focused_];
        last.ring->visible = false;
        if (last.field) {
            last.field->blur();
        }
    }
    focused_ = index;
    const Entry& entry = entries_[index];
    entry.ring->visible = true;
    if (entry.field) {
        entry.field->focus();
    }
    // For a control with several areas, only the first is reported.
    handlers_.onFocus(entry.control.areas.front());
}

// A link goes to its target as it stands. Any other control submits its form if it has a target,
// and does nothing without one.
void PageControls::activate(std::size_t index) {
    const Control& control = entries_[index].control;
    if (control.kind == Control::Kind::Link) {
        handlers_.onNavigate(control.target);
    } else if (!control.target.empty()) {
        submit(control);
    }
}

// Fields "user" with "anna" and "code" with "12", submitted to "login", give
// "login?user=anna&code=12". Fields of other forms are passed over.
void PageControls::submit(const Control& submitter) {
    std::string query;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (!entry.field || entry.control.form != submitter.form) {
            continue;
        }
        // The first required field left empty ends the submission, before anything reaches
        // onNavigate.
        if (entry.control.required && entry.field->text().empty()) {
            // Must come before showMissing, since focus dismisses the notice that is up.
            focus(index);
            showMissing(index);
            return;
        }
        // The separator is chosen while the query is still without this pair, so the first pair
        // gets no "&".
        query +=
            (query.empty() ? "" : "&") + urlEscape(entry.control.name) + '=' + urlEscape(entry.field->text());
    }
    handlers_.onNavigate(submitter.target + '?' + query);
}

// True if the area overlaps no control and no label, of whatever form. The field being complained
// about counts as well.
bool PageControls::hidesNothing(const Rect& area) const {
    return std::ranges::none_of(entries_, [&area](const Entry& entry) {
        const auto overlaps = [&area](const Rect& other) { return !area.intersected(other).empty(); };
        return std::ranges::any_of(entry.control.areas, overlaps) ||
               std::ranges::any_of(entry.control.labelAreas, overlaps);
    });
}

void PageControls::showMissing(std::size_t index) {
    const Entry& entry = entries_[index];
    const Rect field = entry.control.areas.front();
    auto& notice = add<Group>();
    // Added before its box because the box is sized from it; toFront later lifts it over the box.
    auto& words = notice.add<Text>(MISSING_TEXT, TextStyle{.size = 13, .color = MISSING_INK});
    // Words of 130 by 15 give a box of 16 + 6 + 130 + 16 = 168 by 16 + 10 = 26.
    const Vec2 size =
        Vec2{MARK_SIZE + MARK_GAP + words.size.x, std::max(MARK_SIZE, words.size.y)} + MISSING_PADDING * 2;

    // Below the field, or else above it, with a tip that points at it. Where both would hide a label or a
    // control, in the empty field itself, in place of its placeholder.
    const Rect below = Rect::at({field.x, field.bottom() + 2}, size + Vec2{0, TIP_HEIGHT});
    // For a field from y 100 to 130 and a box 26 high, the space below runs from 132 to 164 and
    // the one above from 66 to 98, each with 6 for the tip.
    const Rect above = Rect::at({field.x, field.y - 2 - below.height}, below.size());
    Rect box = Rect::at({field.x, below.y + TIP_HEIGHT}, size);
    // From the tip's point to the box: 1 down, -1 up, 0 for no tip.
    float toBox = 1;
    if (!hidesNothing(below)) {
        // A negative y would put the notice past the top edge.
        if (above.y >= 0 && hidesNothing(above)) {
            box = Rect::at(above.topLeft(), size);
            toBox = -1;
        } else {
            // Centres the box in the field's height and leaves the same margin at the right: a
            // field 40 high and a box of 26 give 7. A lower field gives 0, and a narrow one keeps
            // the box at its left edge.
            const float inset = std::max((field.height - size.y) / 2, 0.F);
            box = Rect::at({std::max(field.right() - inset - size.x, field.x), field.y + inset}, size);
            toBox = 0;
            entry.placeholder->visible = false;
        }
    }

    notice.addAt<Rectangle>(box.center(), size, MISSING_FILL, MISSING_RADIUS).stroke = MISSING_BORDER;
    if (toBox != 0) {
        // Over the box's border, so that the two read as one shape.
        const Vec2 tip{field.x + TIP_INSET, toBox > 0 ? box.y - TIP_HEIGHT : box.bottom() + TIP_HEIGHT};
        // One unit longer than the tip, to reach past the box's edge: with the box at 138 and the
        // point at 132, the base lies at 139. The sign of toBox turns it upwards for a box above
        // the field.
        const float base = toBox * (TIP_HEIGHT + 1);
        notice.add<Polygon>(
            std::vector<Vec2>{tip, tip + Vec2{TIP_HEIGHT, base}, tip + Vec2{-TIP_HEIGHT, base}},
            MISSING_BORDER.color);
    }
    // The middle of the left side, inside the padding. For a box at x 40 the mark spans 48 to 64
    // and the words begin at 70.
    const Vec2 middle = box.topLeft() + Vec2{MISSING_PADDING.x, size.y / 2};
    auto& mark = notice.addAt<Rectangle>(middle + Vec2{MARK_SIZE / 2, 0}, Vec2{MARK_SIZE, MARK_SIZE},
                                         MISSING_BORDER.color, 3);
    mark.add<Text>("!", TextStyle{.font = SYSTEM_FONT_BOLD, .size = 13});
    words.toFront();
    words.anchor = anchors::LEFT;
    words.position = middle + Vec2{MARK_SIZE + MARK_GAP, 0};
    notice.after(MISSING_TIME, [this] { dismissMissing(); });
    missing_ = notice;
}

// Runs when the focus moves, when a field gets input and when the notice's time is up.
void PageControls::dismissMissing() {
    missing_.remove();
    for (const Entry& entry : entries_) {
        if (entry.field) {
            // Worked out from the text instead of remembered, which also brings back a placeholder
            // that showMissing hid.
            entry.placeholder->visible = entry.field->text().empty();
        }
    }
}

} // namespace vorbela::host

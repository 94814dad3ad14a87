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

    std::optional<Caption> caption() const override {
        return Caption{Caption::Kind::Image, "input:" + name_};
    }

private:
    std::string name_;
};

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
        entries_.push_back({std::move(control), &ring});
        if (entries_.back().control.isField()) {
            addField(entries_.size() - 1);
        } else {
            addButton(entries_.size() - 1);
        }
    }
    listen<KeyEvent>([this](const KeyEvent& event) {
        if (event.phase == KeyEvent::Phase::Down) {
            onKey(event.key);
        }
    });
}

void PageControls::continueFrom(const PageControls& earlier) {
    if (earlier.entries_.size() != entries_.size()) {
        return;
    }
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (const Entry& entry = entries_[index]; entry.field && earlier.entries_[index].field) {
            entry.field->setText(earlier.entries_[index].field->text());
            entry.placeholder->visible = entry.field->text().empty();
        }
    }
    if (earlier.focused_) {
        focus(*earlier.focused_);
    }
}

void PageControls::focusFirstChoice() {
    const auto choice =
        std::ranges::find_if(entries_, [](const Entry& entry) { return entry.control.autofocus; });
    if (choice != entries_.end()) {
        focus(static_cast<std::size_t>(choice - entries_.begin()));
    }
}

void PageControls::addButton(std::size_t index) {
    const Control& control = entries_[index].control;
    for (const Rect& area : control.areas) {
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
    const auto takeFocus = [this, index] { focus(index); };

    addAt<FieldArea>(control.areas.front().center(), control.areas.front().size(), control.name).onTap =
        takeFocus;
    for (const Rect& label : control.labelAreas) {
        addAt<Node>(label.center(), label.size()).onTap = takeFocus;
    }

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
    entry.field->onInput = [this, field = entry.field, placeholder = entry.placeholder](TextField::Phase) {
        placeholder->visible = field->text().empty();
        missing_.remove();
    };
}

void PageControls::onKey(KeyEvent::Key key) {
    if (key == KeyEvent::Key::Tab && !entries_.empty()) {
        focus(focused_ ? (*focused_ + 1) % entries_.size() : 0);
    } else if (key == KeyEvent::Key::Enter && focused_) {
        activate(*focused_);
    }
}

void PageControls::focus(std::size_t index) {
    missing_.remove();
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
    handlers_.onFocus(entry.control.areas.front());
}

void PageControls::activate(std::size_t index) {
    const Control& control = entries_[index].control;
    if (control.kind == Control::Kind::Link) {
        handlers_.onNavigate(control.target);
    } else if (!control.target.empty()) {
        submit(control);
    }
}

void PageControls::submit(const Control& submitter) {
    std::string query;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (!entry.field || entry.control.form != submitter.form) {
            continue;
        }
        if (entry.control.required && entry.field->text().empty()) {
            focus(index);
            showMissing(index);
            return;
        }
        query +=
            (query.empty() ? "" : "&") + urlEscape(entry.control.name) + '=' + urlEscape(entry.field->text());
    }
    handlers_.onNavigate(submitter.target + '?' + query);
}

void PageControls::showMissing(std::size_t index) {
    const Rect field = entries_[index].control.areas.front();
    auto& notice = add<Group>();
    auto& words = notice.add<Text>(MISSING_TEXT, TextStyle{.size = 13, .color = MISSING_INK});
    const Vec2 size =
        Vec2{MARK_SIZE + MARK_GAP + words.size.x, std::max(MARK_SIZE, words.size.y)} + MISSING_PADDING * 2;
    const Vec2 corner{field.x, field.bottom() + 2 + TIP_HEIGHT};

    auto& box = notice.addAt<Rectangle>(corner + size / 2, size, MISSING_FILL, MISSING_RADIUS);
    box.stroke = MISSING_BORDER;
    box.toBack();
    // Over the box's border, so that the two read as one shape.
    const Vec2 tip{field.x + TIP_INSET, corner.y - TIP_HEIGHT};
    notice.add<Polygon>(std::vector<Vec2>{tip, tip + Vec2{TIP_HEIGHT, TIP_HEIGHT + 1},
                                          tip + Vec2{-TIP_HEIGHT, TIP_HEIGHT + 1}},
                        MISSING_BORDER.color);
    const Vec2 middle = corner + Vec2{MISSING_PADDING.x, size.y / 2};
    auto& mark = notice.addAt<Rectangle>(middle + Vec2{MARK_SIZE / 2, 0}, Vec2{MARK_SIZE, MARK_SIZE},
                                         MISSING_BORDER.color, 3);
    mark.add<Text>("!", TextStyle{.font = SYSTEM_FONT_BOLD, .size = 13});
    words.toFront();
    words.anchor = anchors::LEFT;
    words.position = middle + Vec2{MARK_SIZE + MARK_GAP, 0};
    notice.after(MISSING_TIME, [&notice] { notice.remove(); });
    missing_ = notice;
}

} // namespace vorbela::host

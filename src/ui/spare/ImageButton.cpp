#include "ui/spare/ImageButton.h"

#include "managers/presentation/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"

namespace vorbela {
namespace {

constexpr Vec2 HIGHLIGHT_OFFSET{1.5F, 1.5F};
constexpr Vec2 SHADOW_OFFSET{-1, -1};
constexpr float MIDDLE_BRIGHTNESS = 127;

void show(Node* face, bool visible) {
    if (face) {
        face->visible = visible;
    }
}

/// Unlike `Rect::contains`, with all four edges.
bool covers(const Rect& area, Vec2 point) {
    return point.x >= area.x && point.x <= area.right() && point.y >= area.y && point.y <= area.bottom();
}

} // namespace

ImageButton::ImageButton(Runtime& runtime, SoundManager& sound, Options options)
    : Group(runtime),
      sound_(sound),
      options_(std::move(options)),
      normal_(addFace(options_.normal)),
      over_(addFace(options_.over)),
      disabled_(addFace(options_.disabled)),
      caption_(addAt<Group>({0, options_.offset})) {
    position = options_.at;
    showStatus(Status::Enabled);
    setListening(true);
    setText(options_.text);
}

void ImageButton::setEnabled(bool enabled) {
    if (const Status status = enabled ? Status::Enabled : Status::Disabled; status != status_) {
        setListening(enabled);
        showStatus(status);
    }
}

void ImageButton::setToggle(bool enabled) {
    if (const Status status = enabled ? Status::Enabled : Status::Disabled; status != status_) {
        showStatus(status);
    }
}

void ImageButton::removeListeners() {
    if (status_ == Status::Enabled) {
        setListening(false);
        showStatus(Status::Inactive);
    }
}

void ImageButton::resumeListeners() {
    if (status_ == Status::Inactive) {
        setEnabled(true);
    }
}

void ImageButton::setText(std::string_view text) {
    caption_.removeChildren();
    if (text.empty()) {
        return;
    }
    const auto write = [&](Vec2 at, Rgba color) {
        caption_.addAt<Text>(
            at, text, TextStyle{.font = options_.font, .size = options_.size, .color = color.toColor()});
    };
    if (options_.emboss) {
        const bool bright = options_.textColor.brightness() > MIDDLE_BRIGHTNESS;
        write(HIGHLIGHT_OFFSET, {.alpha = bright ? 20.F : 140.F});
        write(SHADOW_OFFSET, {0, 0, 0, bright ? 128.F : 20.F});
    }
    write({}, options_.textColor);
}

Node* ImageButton::addFace(const Face& face) {
    if (const auto* file = std::get_if<FileRef>(&face)) {
        return &add<Image>(*file);
    }
    const auto* given = std::get_if<NodeRef<>>(&face);
    Node* node = given ? given->get() : nullptr;
    if (node) {
        node->moveTo(*this);
        node->position = {};
        node->anchor = anchors::CENTER;
    }
    return node;
}

void ImageButton::showStatus(Status status) {
    status_ = status;
    const bool greyed = status == Status::Disabled && disabled_;
    show(normal_, !greyed);
    show(over_, false);
    show(disabled_, greyed);
}

void ImageButton::setListening(bool listening) {
    held_.reset();
    onTouch = [this, listening](const Touch& touch) {
        return listening && (touch.phase == Touch::Phase::Began ? press(touch) : follow(touch));
    };
}

void ImageButton::showPressed(bool pressed) {
    Node* const second = over_ ? over_ : disabled_;
    if (second || !caption_.children().empty()) {
        show(normal_, !pressed);
        show(second, pressed);
    }
}

bool ImageButton::press(const Touch& touch) {
    held_ = screenBounds();
    showPressed(true);
    if (options_.onEvent) {
        sound_.playSoundEffect(EVENT_BTNCLICK);
    } else if (options_.onPress && !options_.onPress(touch)) {
        held_.reset();
        showStatus(status_);
        return false;
    }
    return true;
}

bool ImageButton::follow(const Touch& touch) {
    if (!held_) {
        return false;
    }
    const bool inside = covers(*held_, touch.position);
    showPressed(inside && !touch.isOver());
    if (touch.isOver()) {
        held_.reset();
    }
    if (touch.phase != Touch::Phase::Ended || !inside) {
        return true;
    }
    if (options_.onEvent) {
        return options_.onEvent({options_.id});
    }
    return !options_.onRelease || options_.onRelease(touch);
}

} // namespace vorbela

/*
 * Shows a page of HTML in a scroll view by turning a `PageLayout` into display nodes. The ground
 * and the scroll thumb stay outside the moving content, while boxes, words and controls lie within
 * it. A new size has the HTML read again and the nodes rebuilt, and the new controls take over
 * from the old ones. Scrolling then only hides and shows those nodes and moves the thumb, from the
 * height that the last layout gave.
 */
#include "host/web/PageView.h"

#include "host/web/PageReader.h"
#include "platform/device/Graphics.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace vorbela::host {
namespace {

constexpr float THUMB_WIDTH = 4;
constexpr float THUMB_MARGIN = 3;
constexpr float SHORTEST_THUMB = 20;
constexpr Color THUMB_COLOR = Color::hex(0xB8B8C8, 0.8F);
constexpr float FOCUS_MARGIN = 8;

} // namespace

PageView::PageView(Runtime& runtime, const Sandbox& sandbox, std::string html, const Rect& frame,
                   Navigate onNavigate)
    : ScrollView(runtime, {}),
      sandbox_(sandbox),
      html_(std::move(html)),
      onNavigate_(std::move(onNavigate)),
      ground_(add<Group>()),
      print_(content().add<Group>()),
      thumb_(add<Rectangle>(Vec2{}, THUMB_COLOR, THUMB_WIDTH / 2)) {
    // The scroll view's own content is already there, so a ground added now would cover the page
    // if it were not moved back.
    ground_.toBack();
    thumb_.anchor = anchors::TOP_RIGHT;
    // Must come last, as laying out fills the groups made above.
    setFrame(frame);
}

void PageView::setFrame(const Rect& frame) {
    position = frame.center();
    // A frame of the same size only moves the view, without reading the page again.
    if (size != frame.size()) {
        size = frame.size();
        layOut();
    }
}

void PageView::layOut() {
    PageLayout layout = readPage(html_, size, runtime().graphics(), sandbox_);
    ground_.removeChildren();
    print_.removeChildren();
    addGround(layout);
    // Nodes added later lie in front, so all boxes go in before the words.
    std::ranges::for_each(layout.boxes, [this](const auto& box) { addBox(box); });
    std::ranges::for_each(layout.runs, [this](const auto& run) { addRun(run); });
    height_ = layout.height;
    setContentHeight(height_);

    auto& controls = content().add<PageControls>(
        std::move(layout.controls),
        PageControls::Handlers{.onNavigate = onNavigate_,
                               .onFocus = [this](const Rect& area) { reveal(area); }});
    // The old controls are removed only after the new ones have read them. The first choice gets
    // the focus on the first layout alone, so a resize does not move it.
    if (controls_) {
        controls.continueFrom(*controls_);
        controls_.remove();
    } else {
        controls.focusFirstChoice();
    }
    controls_ = controls;
}

void PageView::addGround(const PageLayout& layout) {
    ground_.add<Rectangle>(size, layout.ground);
    if (layout.groundPicture.empty()) {
        return;
    }
    auto& picture = ground_.add<Image>(FileRef{layout.groundPicture});
    if (picture.picture) {
        // The larger ratio makes the picture cover the window. One of 480x480 in a window of
        // 960x640 is scaled by 2, not 1.33, and runs over in height.
        picture.setScale(std::max(size.x / picture.size.x, size.y / picture.size.y));
    }
}

void PageView::addBox(const PageLayout::Box& box) {
    if (box.picture.empty()) {
        print_.addAt<Rectangle>(box.area.center(), box.area.size(), box.fill, box.radius).stroke = box.border;
    } else {
        print_.addAt<Image>(box.area.center(), FileRef{box.picture}, box.area.size());
    }
}

void PageView::addRun(const PageLayout::Run& run) {
    // Outer spaces are cut and the leading ones become an indent, so the words keep their place.
    // From "  Ciao " four characters remain, moved right by the width of two spaces.
    const std::size_t first = run.words.find_first_not_of(' ');
    if (first == std::string::npos) {
        return;
    }
    const float indent = runtime().graphics().textWidth(run.font, run.words.substr(0, first));
    const std::string words = run.words.substr(first, run.words.find_last_not_of(' ') + 1 - first);
    const TextStyle style{.font = run.font.name, .size = run.font.size, .color = run.color};
    print_.addAt<Text>(run.topLeft + Vec2{indent, 0}, words, style).anchor = anchors::TOP_LEFT;
}

void PageView::reveal(const Rect& area) {
    const Rect wanted = area.grown(FOCUS_MARGIN);
    // Scrolls no further than needed. In a view 640 high at offset 0, an area from 700 to 740
    // grows to 692 to 748, and the offset becomes 108. If the area is taller than the view, the
    // outer `min` lets its top win.
    scrollTo(std::min(std::max(offset(), wanted.bottom() - size.y), wanted.y));
}

void PageView::scrolled() {
    // Most of a long page is out of sight, and need not be drawn.
    for (const auto& node : print_.children()) {
        const Rect place = node->toParent().apply(node->box());
        node->visible = place.bottom() > offset() && place.y < offset() + size.y;
    }

    const float hidden = height_ - size.y;
    // Also keeps the division by `hidden` below from meeting zero.
    thumb_.visible = hidden >= 1;
    if (thumb_.visible) {
        // With 640 of 1280 in view the track is 634 long and the thumb 317. At offset 320, half of
        // what is hidden, it starts 158.5 below the top of the track.
        const Rect track = box().grown(-THUMB_MARGIN);
        thumb_.size = {THUMB_WIDTH, std::max(track.height * size.y / height_, SHORTEST_THUMB)};
        thumb_.position = {track.right(), track.y + (track.height - thumb_.size.y) * offset() / hidden};
    }
}

} // namespace vorbela::host

#include "ui/Toast.h"

#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "ui/Backdrop.h"

namespace vorbela {
namespace {

constexpr float HEIGHT = 60;
constexpr Color BAR_COLOR{0.1F, 0.1F, 0.1F, 0.9F};
constexpr Duration SLIDE_TIME = 250ms;

} // namespace

Toast::Toast(Runtime& runtime, const std::optional<std::string>& text, std::optional<Duration> duration)
    : Group(runtime), banner_(add<Rectangle>(Vec2{BACKDROP.width, HEIGHT}, BAR_COLOR)) {
    pin(*this, anchors::TOP);
    banner_.add<Text>(text.value_or("nil"),
                      TextStyle{.size = 15, .width = SCREEN_SIZE.x, .maxHeight = HEIGHT});
    banner_.alpha = 0;
    slide_ = banner_.animateTo({.y = HEIGHT / 2, .alpha = 1}, {.time = SLIDE_TIME});
    if (duration) {
        after(*duration, [this] { destroy(); });
    }
}

void Toast::destroy() {
    slide_.cancel();
    slide_ =
        banner_.animateTo({.y = 0, .alpha = 0}, {.time = SLIDE_TIME, .onComplete = [this] { remove(); }});
}

} // namespace vorbela

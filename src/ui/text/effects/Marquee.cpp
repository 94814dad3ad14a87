/*
 * Moves a window of bytes along a line, which wraps at its end, while a frame timer slides the
 * glyph node left.
 */
#include "ui/text/effects/Marquee.h"

namespace vorbela {

void Marquee::start(std::string line, std::size_t visibleBytes, float speed, Show show) {
    stop();
    line_ = std::move(line);
    show_ = std::move(show);
    shown_ = line_.substr(0, visibleBytes);
    next_ = visibleBytes < line_.size() ? visibleBytes : 0;
    firstWidth_ = show_(shown_);
    ticker_ = glyphs_.every(0ms, [this, speed] {
        glyphs_.position.x -= speed;
        if (glyphs_.position.x < -firstWidth_ && !shown_.empty()) {
            rollOn();
        }
    });
}

void Marquee::stop() {
    if (ticker_.pending()) {
        ticker_.cancel();
        glyphs_.position = {};
    }
}

void Marquee::rollOn() {
    // Uses the old width, before `show_` replaces it, and keeps the overshoot: at -12 with a width
    // of 10, x becomes -2.
    glyphs_.position.x += firstWidth_;
    shown_ = shown_.substr(1) + line_[next_];
    next_ = (next_ + 1) % line_.size();
    firstWidth_ = show_(shown_);
}

} // namespace vorbela

/*
 * Steps an image through the frames of a sequence. `setFrame` is the one place that changes
 * picture and box, and the timer started by `play` calls it until the loops run out.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

namespace vorbela {

Sprite::Sprite(Runtime& runtime, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences)
    : Image(runtime, Picture{std::move(sheet)}), sequences_(std::move(sequences)) {
    // `sequence()` indexes without a check, so there must be at least one.
    if (sequences_.empty()) {
        sequences_.emplace_back();
    }
    setFrame(1);
}

void Sprite::setSequence(std::string_view name) {
    if (const auto found = std::ranges::find(sequences_, name, &Sequence::name); found != sequences_.end()) {
        pause();
        current_ = static_cast<std::size_t>(found - sequences_.begin());
        setFrame(1);
    }
}

void Sprite::setFrame(int position) {
    frame_ = std::max(std::min(position, sequence().count), 1);
    // Both positions count from 1 and the index from 0: start 5 and frame 3 give index 6.
    picture.index = static_cast<std::size_t>(sequence().start + frame_ - 2);
    size = picture.size();
}

void Sprite::play(std::function<void()> onEnded) {
    pause();
    loopsDone_ = 0;
    const Duration frameTime =
        sequence().time ? *sequence().time / std::max(sequence().count, 1) : FRAME_TIME;
    player_ = every(frameTime, [this, onEnded = std::move(onEnded)] {
        if (frame_ < sequence().count) {
            setFrame(frame_ + 1);
        } else if (++loopsDone_ != sequence().loopCount) {
            setFrame(1);
        } else {
            // Stops before the callback, so that `onEnded` can call `play` again without having
            // the new timer cancelled here.
            pause();
            if (onEnded) {
                onEnded();
            }
        }
    });
}

} // namespace vorbela

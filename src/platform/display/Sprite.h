#pragma once

#include "platform/display/Image.h"

namespace vorbela {

/// A run of a sheet's frames.
struct Sequence {
    std::string name;
    /// The position of its first frame in the sheet, from 1.
    int start = 1;
    int count = 1;
    /// For all its frames; absent: one frame for each sixtieth of a second.
    std::optional<Duration> time;
    /// 0: for ever.
    int loopCount = 0;
};

/// An image that shows, or plays, the frames of one of its sequences. Its box follows the frame.
class Sprite : public Image {
public:
    /// Shows the first frame of the first sequence.
    Sprite(Runtime& runtime, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences);
    Sprite(Runtime& runtime, std::shared_ptr<const ImageSheet> sheet, const Sequence& sequence)
        : Sprite(runtime, std::move(sheet), std::vector{sequence}) {}

    /// Stops at the first frame of that sequence. An unknown name changes nothing.
    void setSequence(std::string_view name);
    /// The position within the sequence, from 1.
    void setFrame(int position);
    int frame() const { return frame_; }

    /// Plays on from the present frame. `onEnded` follows the last frame of the last loop.
    void play(std::function<void()> onEnded = {});
    void pause() { player_.cancel(); }
    bool isPlaying() const { return player_.pending(); }

private:
    const Sequence& sequence() const { return sequences_[current_]; }

    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    int frame_ = 1;
    int loopsDone_ = 0;
    Timer player_;
};

} // namespace vorbela

#pragma once

#include "platform/display/Node.h"

namespace vorbela {

/// Slides a line to the left for ever: each character that drops out makes room for the next on the right.
class Marquee {
public:
    /// Draws these bytes, and returns how far the line must slide before the first of them has left.
    using Show = std::function<float(const std::string& bytes)>;

    explicit Marquee(Node& glyphs) : glyphs_(glyphs) {}

    /// `speed` is the distance for each frame.
    void start(std::string line, std::size_t visibleBytes, float speed, Show show);
    void stop();

private:
    void rollOn();

    Node& glyphs_;
    Show show_;
    std::string line_;
    std::string shown_;
    std::size_t next_ = 0;
    float firstWidth_ = 0;
    Timer ticker_;
};

} // namespace vorbela

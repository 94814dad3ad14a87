#pragma once

#include "platform/display/Node.h"

namespace vorbela {

/// A steady wobble. Each range is the amplitude of one property.
struct AnimEffect {
    /// Each glyph with a phase of its own, or the whole text.
    bool charWise = true;
    /// The time for one radian of the sine.
    Duration frequency = 100ms;
    float alphaRange = 0;
    float xScaleRange = 0;
    float yScaleRange = 0;
    float rotationRange = 0;
    float xRange = 0;
    /// Follows the cosine, so that with `xRange` it makes an ellipse.
    float yRange = 0;
    std::optional<float> startAlpha;
    Duration delay{};
    /// 0: endless.
    Duration duration{};
    bool autoRemoveText = false;
    bool startNow = false;
    bool restartOnChange = false;
};

/// Plays an `AnimEffect` on a text or its glyphs.
class SineAnimation {
public:
    SineAnimation(Node& text, Node& glyphs) : text_(text), glyphs_(glyphs) {}

    /// `onEnd` comes when a limited duration is over.
    void start(const AnimEffect& effect, std::function<void()> onEnd);
    /// Puts everything back at rest.
    void stop();
    bool running() const { return ticker_.pending(); }

private:
    struct Subject {
        Node* node;
        float phase;
        Pose rest;
        float alphaAfterStop;
    };

    void addSubject(Node& node, float phase);
    void tick(const std::function<void()>& onEnd);
    void swing(const Subject& subject, double angle) const;

    Node& text_;
    Node& glyphs_;
    AnimEffect effect_;
    std::vector<Subject> subjects_;
    Timer ticker_;
    int ticks_ = 0;
    Duration startTime_{};
};

} // namespace vorbela

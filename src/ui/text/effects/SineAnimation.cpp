/*
 * Swings each glyph, or the whole text, around a rest pose on a timer. `start` records a subject
 * for each moving node, `tick` turns the clock into an angle, and `swing` applies it to the rest
 * pose, so that errors do not add up from frame to frame. `stop` puts the recorded poses back, and
 * `start` calls it first so that no node is recorded in mid-swing.
 */
#include "ui/text/effects/SineAnimation.h"

#include <algorithm>

namespace vorbela {
namespace {

/// The first frames of a new text are slow, so the animation's clock starts after them.
constexpr int SETTLING_TICKS = 2;

std::optional<float> swung(std::optional<float> rest, float wave, float range) {
    return range != 0 ? std::optional(rest.value_or(0) + wave * range) : std::nullopt;
}

} // namespace

void SineAnimation::start(const AnimEffect& effect, std::function<void()> onEnd) {
    stop();
    effect_ = effect;
    if (effect.charWise) {
        for (const auto& glyph : glyphs_.children()) {
            // Glyphs get phases of 1, 2, 3 radians and so on, which makes the wobble run along the
            // text.
            addSubject(*glyph, static_cast<float>(subjects_.size() + 1));
        }
    } else {
        addSubject(text_, 0);
    }
    ticks_ = 0;
    ticker_ = text_.every(0ms, [this, onEnd = std::move(onEnd)] { tick(onEnd); });
}

void SineAnimation::stop() {
    ticker_.cancel();
    for (const Subject& subject : subjects_) {
        subject.node->setPose(subject.rest);
        // Comes after `setPose`, so that this alpha has the last word: glyphs keep the start
        // alpha, while the whole text gets back the one it had before.
        subject.node->alpha = subject.alphaAfterStop;
    }
    subjects_.clear();
}

void SineAnimation::addSubject(Node& node, float phase) {
    const float alphaBefore = node.alpha;
    node.alpha = effect_.startAlpha.value_or(node.alpha);
    subjects_.push_back(
        {&node, phase, node.pose(Pose::PLACEMENT), effect_.charWise ? node.alpha : alphaBefore});
}

void SineAnimation::tick(const std::function<void()>& onEnd) {
    const Duration now = text_.runtime().now();
    if (ticks_ < SETTLING_TICKS) {
        ++ticks_;
        // Overwritten at each settling tick, so the delay and the duration count from the second
        // one.
        startTime_ = now;
        return;
    }
    const Duration moving = now - startTime_ - effect_.delay;
    if (moving < 0ms) {
        return;
    }
    // At 250 ms and a frequency of 100 ms the angle is 2.5 radians. The lower limit of 1 ms keeps
    // a frequency of 0 from being the divisor.
    const double angle = std::chrono::duration<double>(now) / std::max<Duration>(effect_.frequency, 1ms);
    for (const Subject& subject : subjects_) {
        swing(subject, angle + subject.phase);
    }
    if (effect_.duration > 0ms && moving > effect_.duration) {
        stop();
        onEnd();
    }
}

void SineAnimation::swing(const Subject& subject, double angle) const {
    const auto sine = static_cast<float>(std::sin(angle));
    const Pose& rest = subject.rest;
    subject.node->setPose({.x = swung(rest.x, sine, effect_.xRange),
                           .y = swung(rest.y, static_cast<float>(std::cos(angle)), effect_.yRange),
                           .xScale = swung(rest.xScale, sine, effect_.xScaleRange),
                           .yScale = swung(rest.yScale, sine, effect_.yScaleRange),
                           .rotation = swung(rest.rotation, sine, effect_.rotationRange),
                           .alpha = swung(rest.alpha, sine, effect_.alphaRange)});
    // A rest alpha of 0.8 with a range of 0.5 would otherwise swing up to 1.3.
    subject.node->alpha = std::clamp(subject.node->alpha, 0.F, 1.F);
}

} // namespace vorbela

/*
 * Plays the in phase and then the out phase of an effect as timed transitions on the text or on
 * its glyphs. `start` works out all times up front: `schedule` returns the end of one phase, which
 * is the start of the next, and the last end sets when `onDone` runs. `move` builds each
 * transition and `stagger` gives a glyph its turn. All of it runs in one scope, which `stop`
 * clears.
 */
#include "ui/text/effects/InOutTransition.h"

#include <algorithm>

namespace vorbela {

InOutTransition::InOutTransition(Node& text, Node& glyphs, Audio& audio)
    : text_(text), glyphs_(glyphs), audio_(audio), scope_(text.runtime()) {}

void InOutTransition::start(const InOutEffect& effect, std::function<void()> onDone) {
    snapshot_.reset();
    if (effect.restoreOnComplete) {
        snapshot_ = Snapshot{text_.pose(Pose::PLACEMENT), text_.visible};
    }
    stop();
    const Duration inEnd = effect.in ? schedule(*effect.in, Way::In, 0ms) : 0ms;
    const Duration end = effect.out ? schedule(*effect.out, Way::Out, inEnd) : inEnd;
    scope_.after(end, std::move(onDone));
}

void InOutTransition::stop() {
    for (Transition& transition : ofText_) {
        text_.setPose(transition.cancel());
    }
    // Comes after the loop, so that the pose from the start wins over those of the cancelled
    // transitions. The snapshot is kept, and a second stop restores it again.
    if (snapshot_) {
        text_.setPose(snapshot_->pose);
        text_.visible = snapshot_->visible;
    }
    ofText_.clear();
    ofOuterGlyphs_.clear();
    scope_.clear();
}

void InOutTransition::reset() {
    stop();
    snapshot_.reset();
}

bool InOutTransition::active() const {
    return std::ranges::any_of(ofText_, &Transition::active) ||
           std::ranges::any_of(ofOuterGlyphs_, &Transition::active);
}

Duration InOutTransition::schedule(const InOutEffect::Phase& phase, Way way, Duration start) {
    start += phase.delay;
    if (phase.mode == InOutEffect::Mode::All) {
        ofText_.push_back(move(text_, phase, way, start));
        return start + phase.time;
    }
    const int count = static_cast<int>(glyphs_.children().size());
    int index = 0;
    for (const auto& glyph : glyphs_.children()) {
        const Transition transition = move(*glyph, phase, way, start + stagger(phase, index, count));
        if (index == 0 || index == count - 1) {
            ofOuterGlyphs_.push_back(transition);
        }
        ++index;
    }
    // With 5 glyphs, a `charDelay` of 40 ms and a time of 200 ms this is 400 ms after the start.
    // In the ordered modes the last glyph ends at 4 * 40 + 200 = 360 ms.
    return start + count * phase.charDelay + phase.time;
}

Transition InOutTransition::move(Node& node, const InOutEffect::Phase& phase, Way way, Duration delay) {
    Timing timing{.time = phase.time, .delay = std::max<Duration>(delay, 0ms), .easing = phase.easing};
    timing.onStart = [this, &node, way, sound = phase.sound] {
        node.visible = node.visible || way == Way::In;
        if (sound) {
            audio_.play(*sound);
        }
    };
    if (way == Way::In) {
        // Set at once and not after the delay, so that a glyph stays hidden while it waits;
        // `onStart` shows it.
        node.visible = !phase.hidesChars;
        return scope_.animateFrom(node, phase.pose, std::move(timing));
    }
    timing.onComplete = [&node, hides = phase.hidesChars] { node.visible = !hides; };
    return scope_.animate(node, phase.pose, std::move(timing));
}

Duration InOutTransition::stagger(const InOutEffect::Phase& phase, int index, int count) const {
    if (phase.mode == InOutEffect::Mode::Random) {
        // Can fall before the start: a fraction of 0.125 among 4 glyphs gives -0.5 places, or -20
        // ms at 40 ms each. `move` raises a total below zero to 0.
        const float places = text_.runtime().random().fraction() * static_cast<float>(count) - 1;
        return std::chrono::ceil<std::chrono::milliseconds>(places * phase.charDelay);
    }
    return (phase.mode == InOutEffect::Mode::LeftRight ? index : count - 1 - index) * phase.charDelay;
}

} // namespace vorbela

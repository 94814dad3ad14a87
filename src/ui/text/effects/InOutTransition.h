#pragma once

#include "platform/device/Audio.h"
#include "platform/display/Node.h"

namespace vorbela {

/// How a text comes in, and then how it goes out.
struct InOutEffect {
    /// The whole text at once, or glyph by glyph in this order.
    enum class Mode { All, LeftRight, RightLeft, Random };

    struct Phase {
        Mode mode = Mode::All;
        /// The out-phase counts it from the end of the in-phase.
        Duration delay{};
        /// Between the starts of two glyphs.
        Duration charDelay{};
        /// Where the in-phase starts from, or where the out-phase goes to.
        Pose pose;
        Duration time{};
        Easing easing = easing::linear;
        /// Hidden before its in-transition, or after its out-transition.
        bool hidesChars = false;
        /// Played as each transition begins.
        std::optional<Audio::Sound> sound;
    };

    std::optional<Phase> in;
    std::optional<Phase> out;
    bool startNow = false;
    /// True plays the effect again after every redraw. Left out, it also keeps `loop` from repeating.
    std::optional<bool> restartOnChange;
    bool loop = false;
    bool autoRemoveText = false;
    /// A stop puts the text back as it was at the start.
    bool restoreOnComplete = false;
    std::function<void()> onComplete;
};

/// Plays an `InOutEffect` on a text and its glyphs.
class InOutTransition {
public:
    InOutTransition(Node& text, Node& glyphs, Audio& audio);

    /// `onDone` comes when the last transition has ended, unless the effect is stopped first.
    void start(const InOutEffect& effect, std::function<void()> onDone);
    /// The whole text jumps to where it was heading; glyphs stay where they are.
    void stop();
    /// Stops, and forgets how the text stood at the start.
    void reset();
    /// Whether the text, its first glyph or its last still has a transition to finish.
    bool active() const;

private:
    enum class Way { In, Out };

    struct Snapshot {
        Pose pose;
        bool visible = true;
    };

    /// Returns when the phase ends.
    Duration schedule(const InOutEffect::Phase& phase, Way way, Duration start);
    Transition move(Node& node, const InOutEffect::Phase& phase, Way way, Duration delay);
    Duration stagger(const InOutEffect::Phase& phase, int index, int count) const;

    Node& text_;
    Node& glyphs_;
    Audio& audio_;
    Scope scope_;
    std::vector<Transition> ofText_;
    std::vector<Transition> ofOuterGlyphs_;
    std::optional<Snapshot> snapshot_;
};

} // namespace vorbela

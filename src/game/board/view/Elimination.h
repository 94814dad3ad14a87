#pragma once

#include "game/board/Cue.h"
#include "game/board/view/BoardView.h"

namespace vorbela::board {

/// One group on its way off the board: the objects that it hits, and the show that is made of it.
class Elimination {
public:
    /// Takes the objects that go off their squares. A square that an earlier group has emptied is left out.
    Elimination(BoardView& view, const MatchGroup& group);

    struct Target {
        CellObject* object;
        Hit hit;
    };

    const std::vector<Target>& targets() const { return targets_; }
    int size() const { return static_cast<int>(targets_.size()); }
    const std::optional<Fx>& fx() const { return fx_; }

    /// Where the effects go and what they are made with.
    struct Setting {
        /// In the board's coordinates.
        Node& effectsLayer;
        const BoardKit& kit;
        const BoardArt& art;
    };

    /// Starts after the delay, and returns the time from now to its end. The group must not be empty.
    Duration play(const Setting& setting, int score, int chainLength, Duration delay) const;

private:
    void showTexts(const Setting& setting, int score, int chainLength, Duration delay) const;
    void showParticles(const Setting& setting, CellRef cell, Duration delay) const;
    void remove(const Target& target, Duration delay) const;
    static void weaken(const Target& target, Duration delay);
    Cue cue(int chainLength) const;

    BoardView& view_;
    std::vector<Target> targets_;
    std::optional<Fx> fx_;
};

} // namespace vorbela::board

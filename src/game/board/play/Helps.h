#pragma once

#include "game/board/BoardServices.h"
#include "game/board/model/LevelRecord.h"
#include "game/board/play/LevelTimer.h"
#include "game/board/shelf/Shelf.h"
#include "game/board/view/Hint.h"

namespace vorbela::board {

/// Decides which help is due, and shows it in a bubble while the clock stands still. A player sees each help
/// only once.
class Helps {
public:
    struct Setting {
        const BoardServices& services;
        const Rules& rules;
        /// In the board's coordinates.
        Node& helpLayer;
        LevelTimer& timer;
        Hint& hint;
    };

    /// `helpIndex` of the level's helps have had their turn already.
    Helps(const Setting& setting, std::span<const HelpRecord> levelHelps, std::size_t helpIndex)
        : setting_(setting), levelHelps_(levelHelps), helpIndex_(helpIndex) {}

    /// Called when the player has tapped a bubble away.
    std::function<void()> onTappedAway;

    std::size_t helpIndex() const { return helpIndex_; }
    /// Gives the level's next help its turn. Null when the player has seen it, or when there is none.
    const HelpRecord* nextLevelHelp();

    void showHelp(const HelpRecord& help);
    void dismiss();

    void notePowerupCaptured(Code code) { capturedPowerup_ = code; }
    /// Explains the power-up that was last collected, unless another bubble is up: then it waits for the next
    /// call.
    void offerPowerupHelp(const Shelf& shelf);

private:
    /// True only the first time that this player asks.
    bool claim(const std::string& code) const;
    HelpRecord powerupHelp(Code code, std::optional<Vec2> itemPosition) const;

    Setting setting_;
    std::span<const HelpRecord> levelHelps_;
    std::size_t helpIndex_;
    std::optional<Code> capturedPowerup_;
    NodeRef<> popup_;
};

} // namespace vorbela::board

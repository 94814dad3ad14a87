#pragma once

#include "game/board/BoardServices.h"
#include "game/board/Variant.h"
#include "game/board/model/Cell.h"
#include "platform/particles/ParticleType.h"

namespace vorbela::board {

/// Makes the sheets "syms" and "help" known, and the frames that the game adds to "game" and "gui1".
/// The quiz has no use for them, so this is left to whoever hosts the board.
void registerBoardSheets(SpritesManager& sprites);

/// The pictures and particles of one variant.
class BoardArt {
public:
    BoardArt(Runtime& runtime, SpritesManager& sprites, const Look& look);

    const Look& look() const { return look_; }

    Picture content(Code code) const;
    /// Empty for no modifier.
    Picture overlay(Modifier modifier) const;
    /// The two plain squares alternate like a chessboard's.
    Picture square(CellRef cell) const { return background((cell.i + cell.j) % 2); }
    Picture goalSquare() const { return background(2); }
    Picture wall() const { return background(3); }

    const std::shared_ptr<const ImageSheet>& hintSheet() const { return hintSheet_; }

    ParticleType matchParticles() const;
    ParticleType supermatchParticles() const;
    ParticleType fairyDust() const;

private:
    /// Counted from 1.
    Picture frame(int number) const { return {symbols_, static_cast<std::size_t>(number - 1)}; }
    Picture background(int offset) const;
    ParticleType stars() const;

    Look look_;
    std::shared_ptr<const ImageSheet> symbols_;
    std::shared_ptr<const ImageSheet> hintSheet_;
    Picture stars_;
};

} // namespace vorbela::board

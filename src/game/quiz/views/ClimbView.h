#pragma once

#include "game/quiz/views/ClimbClock.h"
#include "game/quiz/views/PotPlate.h"
#include "game/quiz/views/ProgressRow.h"
#include "game/quiz/views/QuizBoard.h"

namespace vorbela {

class Climb;

/// The board of the climb: the clock and the freeze button above the question, the progress and the pot
/// below.
class ClimbView : public QuizBoard {
public:
    ClimbView(Runtime& runtime, Kit kit, Callback<> onFreeze);

    /// The clock, and the pot that hangs on it.
    void showClock(const Climb& climb);
    void showProgress(const Climb& climb);
    void offerFreeze();
    void showFrozen();
    /// Stops every movement where it is, and the freeze button.
    void halt();

private:
    ClimbClock& totalTimer_;
    ProgressRow& display_;
    PotPlate& montepremi_;
    Image& freezed_;
    Button& freezeButton_;
};

} // namespace vorbela

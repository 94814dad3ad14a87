#pragma once

#include "game/quiz/rules/SoloMatch.h"
#include "game/quiz/views/QuizBoard.h"
#include "game/quiz/views/SetDisplay.h"
#include "ui/widgets/MascotToken.h"
#include "ui/widgets/PrizeWheel.h"
#include "ui/widgets/SpinIndicator.h"

namespace vorbela {

/// The two sides of the solo match, which show in turn: the wheel below the two pots, and the questions.
class SoloView : public QuizBoard {
public:
    struct Actions {
        Callback<> onSwipe;
        Callback<> onContinue;
        Callback<> onClimb;
    };

    /// Shows the wheel, which takes no swipes yet.
    SoloView(Runtime& runtime, Kit kit, const Actions& actions);

    void showWheel(bool swipeable);
    /// Ends the swipes.
    void spin(Callback<> onStopped);
    /// Both open a token above the wheel and fly it to its pot.
    void revealOpponent(int pot, Callback<> onArrived);
    void revealToken(Tarvolino token, Callback<> onArrived);
    void showPlayerPot(const SoloMatch& match);
    void showGameButtons(bool withClimb);
    /// With the pots and the buttons.
    void hideWheel();

    void showRound(const SoloMatch& match);
    void showAnswers(const SoloMatch& match) { display_.update(match.answers()); }

    /// Stops every movement where it is, and the wheel and the buttons.
    void halt();

private:
    void fly(std::string text, const Node& box, std::function<void()> onArrived);
    void hideRound();

    Kit kit_;
    SetDisplay& display_;
    /// Holds all of the wheel's side but the buttons.
    Node& wheelSide_;
    PrizeWheel& wheel_;
    SpinIndicator& indicator_;
    PrizePotBox& opponentBox_;
    PrizePotBox& playerBox_;
    Button& continueButton_;
    Button& climbButton_;
    NodeRef<> token_;
};

} // namespace vorbela

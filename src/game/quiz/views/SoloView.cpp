/*
 * Switches the board between two sides: the wheel with its pot boxes and buttons, and the question
 * with its answers and help cards. hideWheel and showRound lead to the question, showWheel leads
 * back. The view decides nothing about the match and reports swipes and presses through the
 * actions. Its own movements are tagged with SOLO_TAG by settle and fly, and halt cancels that tag
 * together with the wheel's.
 */
#include "game/quiz/views/SoloView.h"

#include "ui/Backdrop.h"
#include "ui/Key.h"
#include "utilities/utils.h"

namespace vorbela {
namespace {

constexpr const char* SOLO_TAG = "sologame";
constexpr const char* OPPONENT = "Avversario";
constexpr const char* PLAYER = "Giocatore";
constexpr const char* TIE = "PARIGLIA";
constexpr const char* ENDING = "VORBELA";

/// Four answers just fit between the screen's left edge and the help cards.
constexpr Vec2 QUESTION_SHIFT{-HelpCardPanel::WIDTH / 2, 72};
constexpr float DISPLAY_Y = 19;
constexpr Vec2 OPPONENT_BOX_AT{137, 69};
constexpr Vec2 PLAYER_BOX_AT{343, 69};
constexpr float BOX_SCALE = 0.85F;
constexpr Vec2 TOKEN_AT{SCREEN_CENTER.x, 190};
constexpr float TOKEN_SINK = 20;
constexpr Vec2 BUTTON_AT{SCREEN_CENTER.x, 290};
/// Side by side, the two buttons neither touch nor hide the wheel.
constexpr Vec2 BUTTON_SIZE{112, 48};
// Centres 140 apart leave 28 between two buttons 112 wide.
constexpr float BUTTON_SPREAD = 70;

constexpr Duration SIDE_FADE = 500ms;
constexpr Duration CONTROL_FADE = 300ms;
constexpr Duration QUESTION_DELAY = 100ms;
constexpr Duration TOKEN_WAIT = 1500ms;
constexpr Duration TOKEN_FLIGHT = 400ms;

/// The charset draws its "e" as the euro sign.
std::string money(int euros) {
    return utils::comma_value(euros) + "e";
}

std::string textOf(Tarvolino token) {
    if (token.isMoney()) {
        return money(token.value);
    }
    return token.isTie() ? TIE : ENDING;
}

// Drops what the node was doing first, so that an earlier fade cannot pull against the new one.
void settle(Node& node, const Pose& target, Duration time, Duration delay = {}) {
    node.cancelTransitions();
    node.animateTo(target, {.time = time, .delay = delay, .tag = SOLO_TAG});
}

PrizePotBox& addBox(Node& parent, Kit kit, Vec2 at, const char* title) {
    auto& box = parent.addAt<PrizePotBox>(at, kit, title, "0");
    box.setScale(BOX_SCALE);
    return box;
}

Button& addButton(Node& parent, Kit kit, const std::string& frame, const char* label,
                  const Callback<>& action) {
    Button& button =
        addKey(parent, kit,
               {.frame = frame, .at = BUTTON_AT, .size = BUTTON_SIZE, .label = label, .onRelease = action});
    // Both buttons wait unseen and disabled in the same place until offer brings them out.
    button.alpha = 0;
    button.setEnabled(false);
    return button;
}

void offer(Button& button, float offset) {
    // Starts from the middle again, since an earlier offer may have left the button at its side.
    button.position = BUTTON_AT;
    button.setEnabled(true);
    settle(button, {.x = BUTTON_AT.x + offset, .alpha = 1}, CONTROL_FADE);
}

} // namespace

SoloView::SoloView(Runtime& runtime, Kit kit, const Actions& actions)
    : QuizBoard(runtime, kit,
                {.answerCount = Question::MAX_ANSWERS,
                 .questionSeconds = SoloMatch::ROUND_QUESTION_SECONDS,
                 .shift = QUESTION_SHIFT}),
      kit_(kit),
      display_(add<SetDisplay>(kit)),
      wheelSide_(add<Group>()),
      wheel_(wheelSide_.add<PrizeWheel>(kit, actions.onSwipe, nullptr)),
      indicator_(wheelSide_.add<SpinIndicator>(kit)),
      opponentBox_(addBox(wheelSide_, kit, OPPONENT_BOX_AT, OPPONENT)),
      playerBox_(addBox(wheelSide_, kit, PLAYER_BOX_AT, PLAYER)),
      continueButton_(addButton(*this, kit, "btn_aqua", "CONTINUA", actions.onContinue)),
      climbButton_(addButton(*this, kit, "btn_green", "SCALATA", actions.onClimb)) {
    pin(display_, anchors::TOP, {QUESTION_SHIFT.x, DISPLAY_Y});
    indicator_.alpha = 0;
    wheelSide_.alpha = 0;
    settle(wheelSide_, {.alpha = 1}, CONTROL_FADE);
    // The board opens on the wheel's side. This also leaves the help cards hidden, on which
    // showRound relies.
    hideRound();
}

void SoloView::showWheel(bool swipeable) {
    hideRound();
    wheel_.setEnabled(swipeable);
    settle(wheelSide_, {.alpha = 1}, SIDE_FADE);
    if (swipeable) {
        indicator_.alpha = 1;
        indicator_.startAnimation();
    }
}

void SoloView::spin(Callback<> onStopped) {
    indicator_.stopAnimation();
    settle(indicator_, {.alpha = 0}, CONTROL_FADE);
    wheel_.setEnabled(false);
    wheel_.spin(std::move(onStopped));
}

void SoloView::revealOpponent(int pot, Callback<> onArrived) {
    fly(money(pot), opponentBox_, [this, pot, onArrived = std::move(onArrived)] {
        // The box changes before onArrived runs, so the callback finds the pot already shown.
        opponentBox_.update(OPPONENT, money(pot));
        onArrived();
    });
}

// Leaves the player's box as it is: showPlayerPot fills it from the match, which must have taken
// the token by then.
void SoloView::revealToken(Tarvolino token, Callback<> onArrived) {
    fly(textOf(token), playerBox_, std::move(onArrived));
}

void SoloView::showPlayerPot(const SoloMatch& match) {
    // Until the tie question is scored the box names the tie, although the pot already equals the
    // opponent's.
    playerBox_.update(PLAYER, match.doPariglia() ? TIE : money(match.playerMontepremi()));
}

void SoloView::showGameButtons(bool withClimb) {
    offer(continueButton_, withClimb ? -BUTTON_SPREAD : 0);
    if (withClimb) {
        offer(climbButton_, BUTTON_SPREAD);
    }
}

void SoloView::hideWheel() {
    for (Button* button : {&continueButton_, &climbButton_}) {
        button->setEnabled(false);
        settle(*button, {.alpha = 0}, CONTROL_FADE);
    }
    settle(wheelSide_, {.alpha = 0}, SIDE_FADE);
}

void SoloView::showRound(const SoloMatch& match) {
    showAnswers(match);
    display_.visible = !match.doPariglia();
    // The visibility of the help cards marks whether the round is on show: the first call after
    // hideRound fades the question in, later ones leave it alone.
    if (!std::exchange(helpcards().visible, true)) {
        settle(question(), {.alpha = 1}, SIDE_FADE, QUESTION_DELAY);
    }
}

void SoloView::halt() {
    runtime().animator().cancel(SOLO_TAG);
    runtime().animator().cancel(WHEEL_TAG);
    // A token stopped on its way would otherwise stay hanging over the board.
    token_.remove();
    indicator_.stopAnimation();
    wheel_.setEnabled(false);
    continueButton_.setEnabled(false);
    climbButton_.setEnabled(false);
}

void SoloView::fly(std::string text, const Node& box, std::function<void()> onArrived) {
    auto& token = addAt<MascotToken>(TOKEN_AT, kit_, std::nullopt, "", TOKEN_SINK);
    // The box's position is taken as it stands, which fits only while wheelSide_ shares this
    // view's origin and scale.
    const Pose inTheBox{.x = box.position.x, .y = box.position.y, .scale = 0.1F, .alpha = 0};
    const Timing flight{.time = TOKEN_FLIGHT,
                        .delay = TOKEN_WAIT,
                        .easing = easing::outQuad,
                        .tag = SOLO_TAG,
                        .onComplete = [&token, onArrived = std::move(onArrived)] {
                            token.remove();
                            onArrived();
                        }};
    // The callback of showAnimated sets off the flight: 1500 ms of waiting and 400 ms of movement,
    // so onArrived runs about 1900 ms later.
    token.showAnimated(std::move(text), [&token, inTheBox, flight] { token.animateTo(inTheBox, flight); });
    token_ = token;
}

void SoloView::hideRound() {
    // Without this, a fade-in still under way would bring the question back.
    question().cancelTransitions();
    question().alpha = 0;
    helpcards().visible = false;
    display_.visible = false;
}

} // namespace vorbela

/*
 * Draws the state of a Climb and reports the freeze key through the callback given at
 * construction. The caller hands in the rules whenever something has changed; the view keeps no
 * copy of them. The freeze key goes from hidden to offered to frozen, and the movements carry
 * CLIMB_TAG, as those of the progress row do, so that halt can stop them together.
 */
#include "game/quiz/views/ClimbView.h"

#include "game/quiz/rules/Climb.h"
#include "ui/Backdrop.h"
#include "ui/Key.h"
#include "ui/Theme.h"

namespace vorbela {
namespace {

constexpr Vec2 QUESTION_SHIFT{-25, 75};
constexpr Vec2 CLOCK_AT{72, 42};
constexpr Vec2 FREEZE_AT{SCREEN_CENTER.x, 38};
constexpr Vec2 FREEZE_SIZE{110, 55};
constexpr float FREEZE_LABEL_SIZE = 16;
constexpr const char* FROZEN_LABEL = "CONGELATO";

/// From the middle of the window's bottom edge, so that both stay on its stripe.
constexpr Vec2 ROW_OFFSET{-228, -26};
constexpr Vec2 PLATE_OFFSET{160, -19};

constexpr Duration FREEZE_OFFER_TIME = 300ms;
constexpr Duration FREEZING_TIME = 250ms;
constexpr Duration CLOCK_EXIT_TIME = 500ms;

} // namespace

ClimbView::ClimbView(Runtime& runtime, Kit kit, Callback<> onFreeze)
    : QuizBoard(
          runtime, kit,
          {.answerCount = 2, .questionSeconds = Climb::CLIMB_QUESTION_SECONDS, .shift = QUESTION_SHIFT}),
      totalTimer_(addAt<ClimbClock>(CLOCK_AT, kit)),
      display_(add<ProgressRow>(kit)),
      montepremi_(add<PotPlate>(kit)),
      freezed_(kit.sprites.newImageRect(*this, "game", "btn_freezed", {FREEZE_AT - Vec2{0, 1}})),
      freezeButton_(addKey(*this, kit,
                           {.frame = "btn_aqua_big",
                            .at = FREEZE_AT,
                            .size = FREEZE_SIZE,
                            .label = "CONGELA",
                            .labelSize = FREEZE_LABEL_SIZE,
                            .onRelease = std::move(onFreeze)})) {
    pin(display_, anchors::BOTTOM, ROW_OFFSET);
    pin(montepremi_, anchors::BOTTOM, PLATE_OFFSET);
    freezed_.addAt<Text>({0, -1}, FROZEN_LABEL, theme::keyLabel(FREEZE_LABEL_SIZE));
    // Key and frozen plate share one place and both start transparent, so that showFrozen can fade
    // one into the other.
    freezed_.alpha = 0;
    freezeButton_.alpha = 0;
    freezeButton_.setEnabled(false);
}

// Sets the plate to blue or red on each call, so a call after showFrozen would replace the frozen
// plate.
void ClimbView::showClock(const Climb& climb) {
    if (climb.isFirstPhase()) {
        // The clock counts each phase on its own: a total of 250 shows as 150 and 101 as 1, then
        // 100 starts the second phase at 100.
        totalTimer_.updateTimer(climb.totalCountdown() - Climb::PHASE2_SECONDS, Climb::PHASE1_SECONDS);
        montepremi_.setStatus(PotPlate::Status::Blue);
    } else {
        totalTimer_.updateTimer(climb.totalCountdown(), Climb::PHASE2_SECONDS);
        montepremi_.setStatus(PotPlate::Status::Red);
    }
    montepremi_.update(climb.currentMontepremi());
}

void ClimbView::showProgress(const Climb& climb) {
    display_.update(climb.currentQuestionIndex(), climb.maxProgressIndex());
}

void ClimbView::offerFreeze() {
    freezeButton_.setEnabled(true);
    freezeButton_.animateTo({.alpha = 1}, {.time = FREEZE_OFFER_TIME, .tag = CLIMB_TAG});
}

void ClimbView::showFrozen() {
    montepremi_.setStatus(PotPlate::Status::Frozen);
    freezeButton_.setEnabled(false);
    freezeButton_.setLabel(FROZEN_LABEL);
    // The key may still be fading in, and that transition must not work against the fade-out.
    freezeButton_.cancelTransitions();
    freezeButton_.animateTo({.alpha = 0}, {.time = FREEZING_TIME, .tag = CLIMB_TAG});
    freezed_.animateTo({.alpha = 1}, {.time = FREEZING_TIME, .tag = CLIMB_TAG});
    totalTimer_.animateTo({.scale = 0.1F, .alpha = 0},
                          {.time = CLOCK_EXIT_TIME, .easing = easing::inBack, .tag = CLIMB_TAG});
}

void ClimbView::halt() {
    runtime().animator().cancel(CLIMB_TAG);
    // A fade stopped halfway can leave the key in sight, so it is disabled too.
    freezeButton_.setEnabled(false);
}

} // namespace vorbela

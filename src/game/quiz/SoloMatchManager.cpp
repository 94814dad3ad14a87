/*
 * Runs a solo match from the first spin to the closing alert. The first spin reveals the
 * opponent's pot; after that, sets of questions alternate with spins that bring a token, until the
 * match is lost or the player goes on to the climb. The stage of match_ decides what follows each
 * question and token. board_ and quizmaster_ are made by start and give way to a ScalataManager,
 * whose event brings the final score back here.
 */
#include "game/quiz/SoloMatchManager.h"

#include "game/quiz/Outcomes.h"
#include "managers/GameManager.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/presentation/SoundManager.h"
#include "managers/quiz/QuestionsManager.h"
#include "managers/services/GameNetworkManager.h"
#include "managers/services/Usage.h"

namespace vorbela {
namespace {

constexpr int EUROS_PER_COIN = 1000;

} // namespace

SoloMatchManager::SoloMatchManager(const QuizLinks& links, Node& parent)
    : links_(links), parent_(parent), match_(links.runtime.random()), scope_(links.runtime) {}

void SoloMatchManager::start() {
    links_.usage.report("soloMatchStart");
    // A match without questions would end at its first set, and costs nothing.
    lifeSpent_ = links_.questions.canDraw();
    if (lifeSpent_) {
        links_.data.decreaseEnergy(GameManager::ENERGY_UNIT, GameManager::ENERGY_MIN);
    }

    // The board has to exist first, because the Quizmaster takes references to its panel and
    // cards.
    board_ = parent_.add<SoloView>(links_.kit,
                                   SoloView::Actions{.onSwipe = scope_.bind([this] { onSpin(); }),
                                                     .onContinue = scope_.bind([this] { goToQuestions(); }),
                                                     .onClimb = scope_.bind([this] { goToScalata(); })});
    quizmaster_.emplace(
        links_, Quizmaster::Options{.quiz = match_,
                                    .panel = board_->question(),
                                    .cards = board_->helpcards(),
                                    .usagePrefix = "soloMatch",
                                    .drawReplacement = [this] { return drawReplacement(); },
                                    .onClosed = [this](Quiz::Reply reply) { onQuestionClosed(reply); }});
    // This spin is the opponent's. The player's own spins come through onSpin and lead to a token
    // instead.
    board_->spin(scope_.bind([this] { showOpponentMontepremi(); }));
}

void SoloMatchManager::clear() {
    scope_.clear();
    if (scalataManager_) {
        scalataManager_->clear();
        scalataManager_.reset();
    }
    // The Quizmaster also tells whether the board is in use: goToScalata resets it through this
    // method and then removes the board, so a later call does not touch a board that is gone.
    if (quizmaster_) {
        quizmaster_->clear();
        quizmaster_.reset();
        board_->halt();
        links_.sound.stopMusic();
    }
}

void SoloMatchManager::showOpponentMontepremi() {
    board_->revealOpponent(match_.opponentMontepremi(), scope_.bind([this] { showGameButtons(); }));
}

void SoloMatchManager::goToQuestions() {
    QuestionsManager& store = links_.questions;
    // With doPariglia the round is a single question, otherwise a whole set; drawReplacement makes
    // the same choice.
    if (!match_.beginRound(match_.doPariglia() ? store.fetchSingleQuestion()
                                               : store.fetchSpiedinoQuestions())) {
        // The energy is returned only when the match ends before its first set. Resetting the flag
        // keeps a second failure from returning it again.
        if (lifeSpent_ && !playedASet_) {
            links_.data.returnEnergy(GameManager::ENERGY_UNIT, GameManager::ENERGY_MAX);
            lifeSpent_ = false;
        }
        links_.scenes.showOverlay(scenes::ALERT, outcomes::noQuestions());
        return;
    }
    playedASet_ = true;
    board_->hideWheel();
    scope_.after(QUIZ_STEP_DELAY, [this] { showQuestion(); });
}

void SoloMatchManager::showQuestion() {
    // The next question must be asked first, as both the board and the Quizmaster read it from
    // match_.
    match_.askNext();
    board_->showRound(match_);
    quizmaster_->showQuestion();
    links_.sound.playGameMusic();
}

Questions SoloMatchManager::drawReplacement() {
    QuestionsManager& store = links_.questions;
    return match_.doPariglia() ? store.fetchSingleQuestion() : store.fetchSingleSpiedinoQuestion();
}

void SoloMatchManager::onQuestionClosed(Quiz::Reply reply) {
    links_.sound.stopMusic();
    board_->showAnswers(match_);
    if (reply == Quiz::Reply::Wrong) {
        links_.sound.playSoundEffect(EVENT_WRONGANSWER);
    } else if (reply == Quiz::Reply::Right) {
        links_.sound.playSoundEffect(EVENT_CORRECTANSWER);
        // A right answer that leaves the Round stage has finished the set, and earns a second
        // sound.
        if (match_.stage() != SoloMatch::Stage::Round) {
            links_.sound.playSoundEffect(EVENT_HAPPYMOMENT);
        }
    }
    scope_.after(QUIZ_STEP_DELAY, [this] { afterQuestion(); });
}

void SoloMatchManager::afterQuestion() {
    switch (match_.stage()) {
    case SoloMatch::Stage::Round: showQuestion(); break;
    case SoloMatch::Stage::Wheel: showTarvolinaro(); break;
    // The set is done but no spin is due, so the wheel comes back without asking for one and the
    // player chooses at once.
    case SoloMatch::Stage::Choosing:
        showTarvolinaro();
        board_->showPlayerPot(match_);
        showGameButtons();
        break;
    case SoloMatch::Stage::Lost: showGameOver(); break;
    }
}

void SoloMatchManager::showTarvolinaro() {
    links_.objectives.updateCounter(Counter::SpinnedTarvolinaro);
    // True only when the player has to spin.
    board_->showWheel(match_.stage() == SoloMatch::Stage::Wheel);
}

void SoloMatchManager::onSpin() {
    board_->spin(scope_.bind([this] { addToPlayerMontepremi(); }));
}

void SoloMatchManager::addToPlayerMontepremi() {
    board_->revealToken(match_.nextToken(), scope_.bind([this] { takeToken(); }));
}

void SoloMatchManager::takeToken() {
    // Copied before match_.takeToken, after which nextToken need no longer give the same one.
    const Tarvolino token = match_.nextToken();
    match_.takeToken();
    // A token can lose the match. The pot and the token counters are then left as they are.
    if (match_.stage() == SoloMatch::Stage::Lost) {
        scope_.after(QUIZ_STEP_DELAY, [this] { showGameOver(); });
        return;
    }
    board_->showPlayerPot(match_);
    if (token.isMoney()) {
        links_.objectives.updateCounterForTarvolinoValue(token.value);
    } else {
        links_.objectives.updateCounter(Counter::GotTarvolinoPariglia);
    }
    showGameButtons();
}

void SoloMatchManager::goToScalata() {
    Questions questions = links_.questions.fetchScalataQuestions();
    // Checked before anything is taken down, so with too few questions the match stays as it was
    // behind the alert.
    if (std::ssize(questions) < Climb::CLIMB_QUESTIONS) {
        links_.scenes.showOverlay(scenes::ALERT, outcomes::noQuestions());
        return;
    }
    // Clearing empties scope_ as well, so the listener for the climb's end has to be added after
    // it.
    clear();
    board_.remove();
    links_.usage.report("soloMatchStartScalata");
    scope_.listen<ScalataEvent>([this](const ScalataEvent& event) { onEndScalata(event.score); });
    // The pot is still there, since clear does not touch match_.
    scalataManager_.emplace(links_, parent_).start(std::move(questions), match_.playerMontepremi());
}

void SoloMatchManager::onEndScalata(const ChallengeScore& score) {
    links_.usage.report("soloMatchScalataCompleted", {{"montepremi", std::to_string(score.montepremi)},
                                                      {"maxQuestion", std::to_string(score.maxQuestion)},
                                                      {"secondsLeft", std::to_string(score.secondsLeft)}});
    // payClimb runs only for a pot above zero, so a lost climb changes no coins, energy or score.
    finish(score.montepremi > 0 ? outcomes::soloClimbWon(score, payClimb(score))
                                : outcomes::soloClimbLost(score));
}

int SoloMatchManager::payClimb(const ChallengeScore& score) {
    // Fractions of a coin are dropped: 45500 euros pay 45 coins, and a pot of 999 counts as won
    // but pays none.
    const auto coins = static_cast<int>(score.montepremi / EUROS_PER_COIN);
    links_.objectives.updateCounter(Counter::WonSoloMatches);
    links_.objectives.setCounter(Counter::WonMatchPrizeInThousands, coins);
    links_.data.increaseCoins(coins);
    // This counter moves in units of COINS_PER_COUNT, not coin by coin.
    links_.objectives.updateCounter(Counter::WonCoins, coins / COINS_PER_COUNT);
    links_.data.increaseEnergy(GameManager::ENERGY_INCREASE_QTY, GameManager::ENERGY_MAX);
    links_.gameNetwork.setSoloGameScore(score.montepremi);
    return coins;
}

void SoloMatchManager::showGameOver() {
    finish(outcomes::soloMatchLost());
    links_.usage.report("soloMatchLost");
}

// Won and lost matches both end here and count as played. A match that stops for want of questions
// does not pass through, and is not counted.
void SoloMatchManager::finish(AlertParams outcome) {
    links_.scenes.showOverlay(scenes::ALERT, std::move(outcome));
    links_.objectives.updateCounter(Counter::PlayedSoloMatches);
}

} // namespace vorbela

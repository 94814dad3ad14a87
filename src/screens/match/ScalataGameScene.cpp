/*
 * Runs one challenge turn from entry to verdict. Entry builds the climb and asks the challenge
 * service for a turn; the answer either leaves the scene after an error dialog or starts the
 * climb, with the opponent announced first when the turn names a first player. The climb's end
 * event sends the score back, and the verdict that returns is shown directly or after the Facebook
 * step.
 */
#include "screens/match/ScalataGameScene.h"

#include "game/quiz/Outcomes.h"
#include "managers/services/FacebookManager.h"
#include "managers/services/GameNetworkManager.h"
#include "managers/services/Usage.h"

namespace vorbela {
namespace {

// The challenge id is tested first, so a match with both ids counts as invited and one with
// neither as random.
const char* usageOf(const ScalataGameParams& road) {
    if (road.fbChallengeID) {
        return "startScalata_invited";
    }
    return road.fbFriendID ? "startScalata_inviting" : "startScalata_random";
}

} // namespace

ScalataGameScene::ScalataGameScene(Context& context)
    : MatchScene(context, scenes::CHALLENGE_HUB, "Sei sicuro di voler abbandonare la partita?") {}

void ScalataGameScene::willEnter() {
    const ScalataGameParams& road = params(scenes::SCALATA_GAME);
    context_.usage.report(usageOf(road));
    climb_.emplace(quizLinks(), view());
    context_.challenges.startChallenge(
        road, visit_, [this](const Result<ChallengeTurn>& turn) { onStartChallengeReceived(turn); });
}

void ScalataGameScene::discardMatch() {
    climb_->clear();
    climb_.reset();
}

void ScalataGameScene::onStartChallengeReceived(const Result<ChallengeTurn>& turn) {
    Dialogs& dialogs = context_.device.dialogs;
    if (!turn) {
        dialogs.show({"Errore", turn.failure().message, {"OK"}}, visit_.bind([this](int) { leave(); }));
    } else if (turn->firstPlayerName) {
        // The turn is copied into the callback because the dialog is answered after this reference
        // has gone.
        dialogs.show({"Sfida", "Stai per giocare contro " + *turn->firstPlayerName, {"OK"}},
                     visit_.bind([this, turn = *turn](int) { playChallenge(turn); }));
    } else {
        playChallenge(*turn);
    }
}

void ScalataGameScene::playChallenge(const ChallengeTurn& turn) {
    // Listening begins before the climb starts, so no end event can come without a listener.
    visit_.listen<ScalataEvent>([this, turn](const ScalataEvent& end) {
        context_.challenges.endChallenge(
            turn, end.score, end.success, visit_,
            [this](const ChallengeVerdict& verdict) { onEndChallengeReceived(verdict); });
    });
    climb_->start(turn.questions, 0);
}

void ScalataGameScene::onEndChallengeReceived(const ChallengeVerdict& verdict) {
    if (verdict.own.montepremi > 0) {
        context_.gameNetwork.setChallengeGameScore(verdict.own.montepremi);
    }
    const auto showOutcome = [this, verdict] {
        context_.scenes.showOverlay(scenes::ALERT, outcomes::challenge(verdict));
    };
    // A challenge goes out just for a match opened with a friend and no challenge id; an invited
    // player sees the verdict directly.
    if (const ScalataGameParams& road = params(scenes::SCALATA_GAME);
        road.fbFriendID && !road.fbChallengeID) {
        context_.facebook.sendChallenge(*road.fbFriendID, visit_.bind(showOutcome));
    } else {
        showOutcome();
    }
}

} // namespace vorbela

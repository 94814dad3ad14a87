/*
 * Carries a challenge from its opening to its paid win by posting forms to the server and turning
 * the replies into turns, verdicts or alerts. `startChallenge` posts the opening request and
 * `prepareTurn` attaches the questions; after play, `endChallenge` builds the result form,
 * `postResult` sends it, and `applyOutcome` updates the player record, the counters and the
 * payment. The list has its own path: a reply replaces it and raises an event, and
 * `payWonChallenges` later pays the wins found in it. Callbacks are bound to an owner, the
 * caller's for a turn and `scope_` for the list.
 */
#include "managers/quiz/ChallengesManager.h"

#include "managers/Events.h"
#include "managers/GameManager.h"
#include "managers/Session.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/quiz/QuestionsManager.h"
#include "platform/data/Encoding.h"
#include "platform/device/Dialogs.h"
#include "utilities/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace vorbela {
namespace {

// Must match the place of "Riprova" in the button list of `offerRetry`, counted from 0.
constexpr int RETRY_BUTTON = 0;
constexpr auto MISSING_QUESTIONS = "Le domande di questa sfida non sono disponibili.";

std::string networkErrorText(std::string_view during) {
    return fmt::format("Si è verificato un errore di rete {}.\nControlla la tua connessione e riprova.",
                       during);
}

void offerRetry(Dialogs& dialogs, std::string text, Owner& owner, std::function<void()> retry) {
    dialogs.show({"Errore", std::move(text), {"Riprova", "Annulla"}},
                 owner.bind([retry = std::move(retry)](int button) {
                     if (button == RETRY_BUTTON) {
                         retry();
                     }
                 }));
}

// The server's record is ordered by first and second player, so the scores are swapped when the
// player is the second. With first player 5 at 300 and second player 8 at 0, player 8 gets 0 as
// own and 300 as opponent. The result is passed on unchanged.
ChallengeVerdict verdictOf(const ChallengeOutcome& outcome) {
    const ChallengeRecord& sfida = outcome.sfida;
    const ChallengeScore first{sfida.firstPlayerScore, sfida.firstPlayerMaxQuestion,
                               sfida.firstPlayerSecondsLeft};
    const ChallengeScore second{sfida.secondPlayerScore, sfida.secondPlayerMaxQuestion,
                                sfida.secondPlayerSecondsLeft};
    if (sfida.firstPlayer.id == outcome.player.id) {
        // A challenge without a second player yet gives an empty opponent name.
        return {outcome.result, first, second, sfida.secondPlayer ? sfida.secondPlayer->name : ""};
    }
    return {outcome.result, second, first, sfida.firstPlayer.name};
}

} // namespace

ChallengesManager::ChallengesManager(const Links& links) : links_(links), scope_(links.runtime) {}

void ChallengesManager::getUpdatedChallenges() {
    if (const auto& user = links_.session.user) {
        links_.server.post(
            Endpoint::GetSfide, Form().add("userid", user->id),
            scope_.bind([this](const ServerReply& reply) { onUpdatedChallengesReceived(reply); }));
    }
}

void ChallengesManager::onUpdatedChallengesReceived(const ServerReply& reply) {
    // A body that can be read as a list is accepted before the error flags are looked at; only a
    // network error offers another try.
    if (auto list = readChallenges(reply.body)) {
        utils::printTable(links_.runtime.log(), reply.body, "challenges");
        setChallengesList(std::move(*list));
    } else if (reply.networkError) {
        offerRetry(links_.dialogs, networkErrorText("nel caricamento delle sfide"), scope_,
                   [this] { getUpdatedChallenges(); });
    } else {
        links_.dialogs.tell(
            {"Errore", "Non è stato possibile recuperare le sfide.\n" + reply.errMessage, {"OK"}});
    }
}

void ChallengesManager::setChallengesList(std::vector<ChallengeRecord> list) {
    challengesList_ = std::move(list);
    // Raised after the assignment, so that a handler reading `challengesList()` finds the new
    // list.
    links_.runtime.events().raise(ChallengesEvent{});
}

bool ChallengesManager::isWinner(const ChallengeRecord& challenge) const {
    return links_.session.user && challenge.isWonBy(*links_.session.user);
}

bool ChallengesManager::isInvited(const ChallengeRecord& challenge) const {
    const auto& user = links_.session.user;
    // The test for a second player must stand before the dereference that follows it.
    return user && challenge.stato == ChallengeState::WaitingFbOpponent && challenge.sfidaFacebook &&
           challenge.firstPlayer.id != user->id && challenge.secondPlayer &&
           challenge.secondPlayer->id == user->id;
}

void ChallengesManager::payWonChallenges() {
    std::vector<std::int64_t> won;
    for (const ChallengeRecord& challenge : challengesList_) {
        if (isWinner(challenge) && !paidWins_.contains(challenge.id)) {
            won.push_back(challenge.id);
        }
    }
    if (won.empty()) {
        return;
    }
    // When the store returns nothing, no id is remembered, and the next call offers the same wins
    // again.
    if (const auto paid = links_.store.payChallenges(won)) {
        // A paid win stays paid: the next visit looks only at wins that it has not seen.
        paidWins_.insert(won.begin(), won.end());
        // Counts what the store reports as paid, which need not be the size of `won`.
        countWins(*paid);
    }
}

void ChallengesManager::countWins(int wins) {
    if (wins > 0) {
        links_.objectives.updateCounter(Counter::WonChallenges, wins);
        // The product comes before the division, so several wins are converted as one sum.
        links_.objectives.updateCounter(Counter::WonCoins,
                                        wins * GameManager::COINS_ON_CHALLENGEWON / COINS_PER_COUNT);
    }
}

void ChallengesManager::startChallenge(const ScalataGameParams& params, Owner& owner, OnTurn onTurn) {
    if (!links_.session.user) {
        owner.after(0s, [onTurn = std::move(onTurn)] { onTurn(Failure{UNAVAILABLE_MESSAGE}); });
        return;
    }
    Form form;
    form.add("userid", links_.session.user->id).add("dbversion", links_.questions.dbVersion());
    // A challenge id takes precedence over a friend id and also selects the accepting endpoint
    // below. With neither, the form names no opponent.
    if (params.fbChallengeID) {
        form.add("sfidaid", *params.fbChallengeID);
    } else if (params.fbFriendID) {
        form.add("oppofbid", *params.fbFriendID);
    }
    links_.server.post(params.fbChallengeID ? Endpoint::AcceptFBSfida : Endpoint::CreateSfida,
                       std::move(form),
                       owner.bind([this, onTurn = std::move(onTurn)](const ServerReply& reply) {
                           onTurn(prepareTurn(reply));
                       }));
}

Result<ChallengeTurn> ChallengesManager::prepareTurn(const ServerReply& reply) {
    const auto challenge = readChallenge(reply.body);
    if (!challenge) {
        return Failure{reply.networkError ? networkErrorText("nella creazione della sfida")
                                          : reply.errMessage};
    }
    ChallengeTurn turn{.id = challenge->id};
    // The second player must get the first player's questions, so the ids come from the server;
    // otherwise questions are fetched here and their ids noted for the report.
    if (challenge->stato == ChallengeState::SecondPlayerPlaying) {
        turn.firstPlayerName = challenge->firstPlayer.name;
        turn.questionIds.assign(challenge->questionIds.begin(), challenge->questionIds.end());
        turn.questions = links_.questions.retrieveScalataQuestionsByIDs(turn.questionIds);
    } else {
        turn.questions = links_.questions.fetchScalataQuestions();
        std::ranges::transform(turn.questions, std::back_inserter(turn.questionIds), &Question::id);
    }
    // Catches ids that found no question as well as a short draw: 20 questions of 21 fail the
    // turn.
    if (std::ssize(turn.questions) < SCALATA_LENGTH) {
        return Failure{MISSING_QUESTIONS};
    }
    return turn;
}

void ChallengesManager::endChallenge(const ChallengeTurn& turn, const ChallengeScore& score, bool completed,
                                     Owner& owner, const OnVerdict& onVerdict) {
    Form form;
    form.add("userid", links_.session.user.value_or(UserRecord()).id)
        .add("sfidaid", turn.id)
        .addEncoded("questionids", fmt::format("{}", fmt::join(turn.questionIds, ",")))
        .add("score", score.montepremi)
        .add("maxquestion", score.maxQuestion)
        .add("secondsleft", score.secondsLeft)
        .add("scalatacompleted", completed)
        .add("diamondused", false);
    postResult(form, turn.id, owner, onVerdict);
}

void ChallengesManager::postResult(const Form& form, std::int64_t id, Owner& owner,
                                   const OnVerdict& onVerdict) {
    // Holds copies of the form and the callback, so a retry sends the identical result, again
    // offering a retry if that fails.
    const auto again = [=, this, &owner] { postResult(form, id, owner, onVerdict); };
    links_.server.post(Endpoint::EndScalata, form, owner.bind([=, this, &owner](const ServerReply& reply) {
        // The player id is taken from the form that was sent, not from the session, which may have
        // changed since.
        if (const auto outcome = readOutcome(reply.body, urlUnescape(form.valueOf("userid")))) {
            onVerdict(applyOutcome(*outcome, id));
        } else if (reply.refused) {
            // A refusal gets no retry, and `onVerdict` is not called.
            links_.dialogs.tell({"Errore", reply.errMessage, {"OK"}});
        } else {
            offerRetry(links_.dialogs, networkErrorText("nell'invio del risultato della tua prova"), owner,
                       again);
        }
    }));
}

ChallengeVerdict ChallengesManager::applyOutcome(const ChallengeOutcome& outcome, std::int64_t id) {
    // The record comes first: a counter may complete an objective, whose diamonds build on it.
    links_.session.user = outcome.player;
    // Counts every reported turn with a readable outcome, even one still waiting for the opponent.
    links_.objectives.updateCounter(Counter::PlayedChallenges);
    // The list may name the challenge by the server's id, should that differ from the turn's.
    if (outcome.result == ChallengeOutcome::Result::Won &&
        links_.store.payChallenge(id, outcome.sfida.id) == Payment::Made) {
        // Reached only when this call made the payment, so a win already paid is not counted
        // twice.
        countWins(1);
    }
    return verdictOf(outcome);
}

} // namespace vorbela

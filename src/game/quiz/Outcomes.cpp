/*
 * Puts the result of a match into the Italian title and text of an alert and names the scene it
 * leads to. One phrase, built by feat, serves both the player and the opponent; ownFeat and
 * opponentFeat put the fitting verb before it.
 */
#include "game/quiz/Outcomes.h"

#include "managers/quiz/ChallengesManager.h"
#include "managers/server/GameServer.h"

#include <fmt/format.h>

namespace vorbela::outcomes {
namespace {

constexpr const char* CLIMB_ENDED = "Fine scalata!";

/// What follows a form of "to have" for a pot, and a form of "to be" for none.
std::string feat(const ChallengeScore& score) {
    // The verb is chosen by the same test in ownFeat and opponentFeat, so the three must change
    // together. A pot of 5000 with 12 seconds left reads "Hai raggiunto un montepremi di 5000€ con
    // 12 secondi rimanenti"; no pot and question 4 read "Sei arrivato alla 4a domanda".
    if (score.montepremi > 0) {
        return fmt::format("raggiunto un montepremi di {}€ con {} secondi rimanenti", score.montepremi,
                           score.secondsLeft);
    }
    return fmt::format("arrivato alla {}a domanda", score.maxQuestion);
}

std::string ownFeat(const ChallengeScore& score) {
    return (score.montepremi > 0 ? "Hai " : "Sei ") + feat(score);
}

std::string opponentFeat(const ChallengeScore& score) {
    return (score.montepremi > 0 ? " che ha " : " che è ") + feat(score);
}

} // namespace

AlertParams soloMatchLost() {
    return {.title = "Peccato!",
            .text = "Hai perso la partita.\nRitenta, puoi fare di meglio!",
            .scene = scenes::HUB};
}

AlertParams soloClimbWon(const ChallengeScore& score, int coins) {
    return {.title = CLIMB_ENDED,
            .text = fmt::format("{}. Guadagni {} monete.", ownFeat(score), coins),
            .scene = scenes::HUB};
}

AlertParams soloClimbLost(const ChallengeScore& score) {
    return {.title = CLIMB_ENDED,
            .text = ownFeat(score) + " ma non hai vinto il montepremi.\nPeccato non vinci monete!",
            .scene = scenes::HUB};
}

AlertParams noQuestions() {
    return {.title = "Errore", .text = UNAVAILABLE_MESSAGE, .scene = scenes::HUB};
}

AlertParams challenge(const ChallengeVerdict& verdict) {
    // The sequel is joined directly to the player's feat, so each one has to bring its own leading
    // space or punctuation.
    const auto message = [&](const char* title, const std::string& sequel) {
        return AlertParams{
            .title = title, .text = ownFeat(verdict.own) + sequel, .scene = scenes::CHALLENGE_HUB};
    };
    // Begins with the name and needs no space before it, as the sequels below end in one.
    const std::string opponent = verdict.opponentName + opponentFeat(verdict.opponent);

    using enum ChallengeOutcome::Result;
    switch (verdict.result) {
    case Wait:
        return message("Sfida lanciata",
                       ".\nOra aspetta che l'avversario raccolga la tua sfida e completi la sua prova.");
    case Tied: return message("Pareggio!", " pareggiando con " + opponent);
    case Won: return message("Vittoria!", " vincendo contro " + opponent);
    case Lost: return message("Sconfitta!", " perdendo contro " + opponent);
    case Unknown: break;
    }
    return message("", opponentFeat(verdict.opponent));
}

} // namespace vorbela::outcomes

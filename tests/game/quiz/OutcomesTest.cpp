/*
 * Turns the verdict on a challenge into the title and text of an alert, in Italian. A verdict
 * holds the result, the player's own score, the opponent's score and the opponent's name, in that
 * order.
 */
#include "game/quiz/Outcomes.h"

#include "managers/quiz/ChallengesManager.h"

#include <gtest/gtest.h>

namespace vorbela {
namespace {

TEST(Outcomes, AChallengeIsToldFromThePlayersSide) {
    using enum ChallengeOutcome::Result;
    const ChallengeScore won{.montepremi = 37'000, .maxQuestion = 21, .secondsLeft = 37};
    const ChallengeScore lost{.maxQuestion = 7};
    const struct {
        ChallengeVerdict verdict;
        const char* title;
        const char* text;
    } cases[] = {
        {{Wait, lost, {}, ""},
         "Sfida lanciata",
         "Sei arrivato alla 7a domanda.\nOra aspetta che l'avversario raccolga la tua sfida e completi la "
         "sua prova."},
        {{Won, won, lost, "Ada"},
         "Vittoria!",
         "Hai raggiunto un montepremi di 37000€ con 37 secondi rimanenti vincendo contro Ada che è arrivato "
         "alla 7a domanda"},
        {{Lost, lost, won, "Ada"},
         "Sconfitta!",
         "Sei arrivato alla 7a domanda perdendo contro Ada che ha raggiunto un montepremi di 37000€ con 37 "
         "secondi rimanenti"},
        {{Tied, lost, lost, "Ada"},
         "Pareggio!",
         "Sei arrivato alla 7a domanda pareggiando con Ada che è arrivato alla 7a domanda"},
        {{Unknown, lost, lost, "Ada"}, "", "Sei arrivato alla 7a domanda che è arrivato alla 7a domanda"},
    };
    for (const auto& [verdict, title, text] : cases) {
        const AlertParams message = outcomes::challenge(verdict);
        EXPECT_EQ(message.title, title);
        EXPECT_EQ(message.text, text);
    }
}

} // namespace
} // namespace vorbela

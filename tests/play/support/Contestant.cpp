/*
 * Plays the game from what the screen shows: it finds the question among the captions, looks up
 * its answers and taps the one it wants. Rounds are built from such answers, and the climb is
 * reached by playing rounds until it is on offer. Each step first waits for the screen it needs,
 * so calls can follow one another without waits of their own.
 */
#include "play/support/Contestant.h"

namespace vorbela {
namespace {

/// Lets a button finish sliding to its place.
constexpr auto GLANCE = 400ms;

} // namespace

Contestant::Contestant(Phone& phone) : phone_(phone) {}

void Contestant::startSoloMatch() const {
    phone_.tapOn("btn_sologame");
    phone_.waitFor("CONTINUA");
}

void Contestant::startChallenge() const {
    phone_.tapOn("btn_challenge");
    phone_.waitFor(scenes::SCALATA_GAME);
    // The dialog does not come up in every challenge, and is closed first where it does.
    if (phone_.dialog().title == "Sfida") {
        phone_.press("OK");
    }
    awaitQuestion();
}

void Contestant::answerRight(int times) const {
    answer(&Asked::right, times);
}

void Contestant::answerWrong(int times) const {
    answer(&Asked::wrong, times);
}

std::string Contestant::awaitQuestion() const {
    phone_.waitUntil([this] { return openQuestion().has_value(); });
    return openQuestion().value().question;
}

bool Contestant::playRound() const {
    const bool tieTest = sees("PARIGLIA");
    phone_.tapOn("CONTINUA");
    // A tie test takes one answer. A set takes three, and then a swipe across the wheel.
    answerRight(tieTest ? 1 : 3);
    if (!tieTest) {
        phone_.waitFor("tvl");
        phone_.host().swipe({150, 200}, {330, 200});
    }
    // Either outcome ends the wait. A wait that runs out also counts as a lost round, so that
    // outscoreOpponent() cannot loop for ever.
    if (!phone_.waitUntil([this] { return sees("CONTINUA") || sees("Peccato!"); }) || sees("Peccato!")) {
        return false;
    }
    phone_.wait(GLANCE);
    return true;
}

bool Contestant::outscoreOpponent() const {
    while (!sees("SCALATA")) {
        if (!playRound()) {
            return false;
        }
    }
    return true;
}

void Contestant::runOutOfTime() const {
    phone_.waitUntil([this] { return phone_.dialog().title == "Hai perso"; }, 251s);
    phone_.press("NO");
}

void Contestant::acknowledge(SceneId<> next) const {
    phone_.waitFor(scenes::ALERT);
    phone_.tapOn("OK");
    phone_.waitFor(next);
}

std::optional<Contestant::Asked> Contestant::openQuestion() const {
    // While either picture shows, no question is open, even if the text and answers of the last
    // one are still there.
    if (sees("answer_g") || sees("answer_r")) {
        return std::nullopt;
    }
    for (const std::string& text : phone_.texts()) {
        for (const Asked& known : knowledge_.to(text)) {
            // Questions can share a text, so both answers must be on screen too before a record is
            // taken as the right one.
            if (sees(known.right) && sees(known.wrong)) {
                return known;
            }
        }
    }
    return std::nullopt;
}

void Contestant::answer(std::string Asked::*choice, int times) const {
    for (int i = 0; i < times; ++i) {
        awaitQuestion();
        const std::string words = openQuestion().value().*choice;
        // The words may show elsewhere too, as a number does on the clock: take those that lie on a button.
        const auto sights = phone_.drive().sights();
        // Finds a button's picture with the wanted label right after it, and gives back the
        // picture, whose center is tapped.
        const auto button = std::ranges::adjacent_find(sights, [&](const auto& face, const auto& label) {
            return face.caption.words == "answer_b" && label.caption.words == words;
        });
        // Leaves the function when nothing is found, so the end is not read as a button.
        ASSERT_NE(button, sights.end()) << words;
        phone_.host().tap(button->center);
    }
}

} // namespace vorbela

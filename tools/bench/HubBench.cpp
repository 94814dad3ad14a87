#include "DrivenGame.h"
#include "managers/Session.h"
#include "managers/quiz/ChallengesManager.h"
#include "platform/data/Json.h"
#include "platform/device/Dialogs.h"
#include "platform/runtime/Owner.h"
#include "screens/Context.h"

namespace vorbela {
namespace {

/// Five minutes of game time, which keeps the whole run inside one objective day.
constexpr int FRAMES = 18'000;

/// One frame's update and draw list on the hub, with an objective running. The aim is 0.2 ms.
void frameOfTheHub(benchmark::State& state) {
    DrivenGame game(state);
    if (!game) {
        return;
    }
    game.show(scenes::HUB);
    for ([[maybe_unused]] auto iteration : state) {
        game.runFrames();
    }
    state.counters["commands"] = game.commandCount();
}
BENCHMARK(frameOfTheHub)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

/// A refusal whose message runs to 7 MB, read from its reply and shown over the hub in the next frame, as the
/// game shows a server's message. The aim is a frame's time.
void alertOfAHugeRefusal(benchmark::State& state) {
    DrivenGame game(state);
    if (!game) {
        return;
    }
    game.show(scenes::HUB);
    std::string words;
    while (words.size() < 7'000'000) {
        words += "Il servizio non risponde. ";
    }
    const std::string body = Json(Json::Object{{"errcode", 1}, {"errMessage", words}}).dump();
    for ([[maybe_unused]] auto iteration : state) {
        const Json reply = Json::parse(body).value_or(Json());
        // The alert goes with its owner.
        Scope shown(game.host().runtime());
        game.context().device.dialogs.show({"Errore", reply["errMessage"].text().value_or(""), {"OK"}},
                                           shown.bind([](int) {}));
        game.runFrames();
    }
    state.counters["commands"] = game.commandCount();
}
BENCHMARK(alertOfAHugeRefusal)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A visit to the challenge hub, whose list holds 100,000 wins that an earlier visit paid. The aim is 10 ms.
void visitOfAListOf100000PaidWins(benchmark::State& state) {
    DrivenGame game(state);
    if (!game) {
        return;
    }
    ChallengesManager& challenges = game.context().challenges;
    const UserRecord player = game.context().session.user.value_or(UserRecord());
    std::vector<ChallengeRecord> list(100'000);
    for (std::size_t index = 0; index < list.size(); ++index) {
        list[index] = {.id = static_cast<std::int64_t>(index) + 1,
                       .stato = ChallengeState::FirstPlayerWon,
                       .firstPlayer = player};
    }
    challenges.setChallengesList(std::move(list));
    challenges.payWonChallenges();
    for ([[maybe_unused]] auto iteration : state) {
        challenges.payWonChallenges();
    }
}
BENCHMARK(visitOfAListOf100000PaidWins)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vorbela

/*
 * Keeps leaderboards in one JSON file and shows them, like the achievements, in plain dialogs.
 * Both setHighScore() and showLeaderboards() read the file anew through bestScores(), so no copy
 * in memory can go stale. Achievements are only counted, in a set that is not saved.
 */
#include "host/standins/StandInGameNetwork.h"

#include <fmt/format.h>

namespace vorbela::host {
namespace {

constexpr const char* SCORES_FILE = "standin-leaderboards.json";

/// With a dot between the thousands.
std::string scoreText(std::int64_t score) {
    std::string text = std::to_string(score);
    const std::size_t sign = score < 0 ? 1 : 0;
    // Works from the right, so the places still to come do not shift: -1234567 becomes -1234.567,
    // then -1.234.567. The sign is left out of the count, so -123 gets no dot.
    for (std::size_t end = text.size(); end > sign + 3; end -= 3) {
        text.insert(end - 3, 1, '.');
    }
    return text;
}

} // namespace

void StandInGameNetwork::init(Provider /*provider*/, Callback<bool> onReady) {
    scope_.after(0ms, [onReady = std::move(onReady)] { onReady(true); });
}

void StandInGameNetwork::setHighScore(const std::string& leaderboardId, std::int64_t score) {
    Json scores = bestScores();
    // A board without a score gives an empty optional, which is less than any number, so a first
    // score of 0 or below is kept too. An equal score writes nothing.
    if (scores[leaderboardId].integer() >= score) {
        return;
    }
    scores.set(leaderboardId, score);
    // The whole file is written again, with the other boards' scores as they were read. A failure
    // is only logged.
    if (!device_.sandbox.write({SCORES_FILE, Folder::Documents}, scores.dump())) {
        scope_.runtime().log().warn(fmt::format("Cannot write {}", SCORES_FILE));
    }
}

void StandInGameNetwork::showLeaderboards(const std::vector<Leaderboard>& boards) {
    const Json scores = bestScores();
    std::string lines;
    for (const Leaderboard& board : boards) {
        const std::optional<std::int64_t> best = scores[board.id].integer();
        lines += fmt::format("{}: {}\n", board.title, best ? scoreText(*best) : "nessun punteggio");
    }
    device_.dialogs.tell(
        {"Classifiche", lines + "\nClassifiche simulate: i tuoi record restano su questo computer.", {"OK"}});
}

void StandInGameNetwork::unlockAchievement(const AchievementUnlock& unlock,
                                           Callback<const std::string&> onUnlocked) {
    // A repeated unlock counts once, but its callback still runs.
    achievements_.insert(unlock.id);
    scope_.after(0ms, [id = unlock.id, onUnlocked = std::move(onUnlocked)] { onUnlocked(id); });
}

void StandInGameNetwork::showAchievements() {
    device_.dialogs.tell(
        {"Traguardi simulati", fmt::format("Traguardi raggiunti: {}", achievements_.size()), {"OK"}});
}

Json StandInGameNetwork::bestScores() const {
    // A file that is missing or does not parse counts as having no scores, and the next high score
    // replaces it.
    return Json::parse(device_.sandbox.read({SCORES_FILE, Folder::Documents}).value_or("")).value_or(Json());
}

} // namespace vorbela::host

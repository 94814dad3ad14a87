#include "WatchedProgram.h"
#include "platform/data/Database.h"
#include "platform/data/Files.h"
#include "programs/Mark.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace vorbela {
namespace {

constexpr auto UPDATE = "../bench/vorbela-update";
constexpr auto REOPEN = "../bench/vorbela-reopen";

/// As many climb questions as the one parameter says.
constexpr std::string_view MORE_SCALATA = R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
    INSERT INTO scalata (id, testoDomanda, rispostaGiusta, rispostaSbagliata)
    SELECT 100000 + i, 'Domanda numero ' || i || '?', 'Sì ' || i, 'No ' || i FROM n)";
/// Single questions of the solo match, up to the most rows that the game takes.
constexpr std::string_view DOMANDE_TO_THE_BOUND = R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
    INSERT INTO domande (id, parentId, groupSize, numRisposte, risposta1, risposta2, rispostaEsatta, tema,
                         testoDomanda)
    SELECT 1000000 + i, 1000000 + i, 1, 2, 'Sì ' || i, 'No ' || i, 1, 'Tema', 'Domanda numero ' || i || '?'
    FROM n LIMIT max(0, 500000 - (SELECT count(*) FROM domande)))";

/// The shipped questions with every climb question reworded, and this many more rows made by `grow`, as the
/// next version on the game's own server.
bool offerQuestions(const std::filesystem::path& dataFolder, std::int64_t moreRows,
                    std::string_view grow = MORE_SCALATA) {
    constexpr std::string_view REWORD = "UPDATE scalata SET testoDomanda = 'Nuova ' || testoDomanda";
    const auto file = dataFolder / "server/questions-3.db";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const auto shipped = readFile(installedResources() / "domande/questions.db.txt");
    if (!shipped || !writeFile(file, *shipped)) {
        return false;
    }
    auto db = Database::open(file, Database::Mode::ReadWrite);
    return db && db->run(REWORD) && (moreRows == 0 || db->run(grow, {moreRows}));
}

/// From the press on the offer to the end of the waiting alert, while the game draws a new picture in every
/// frame. The aims: no frame later than 100 ms, and the memory bounded whatever the size of the bank.
void questionUpdate(benchmark::State& state, std::int64_t moreRows) {
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder data;
        if (!offerQuestions(data.path(), moreRows)) {
            state.SkipWithError("cannot make the questions to offer");
            return;
        }
        WatchedProgram game(UPDATE, {"--data-dir", data.path()});
        std::optional<Duration> begun;
        Duration last{};
        Duration longest{};
        std::string end;
        while (const auto mark = game.nextMark()) {
            if (mark->label == marks::UPDATE_BEGINS) {
                begun = last = mark->time;
            } else if (begun && mark->label == marks::FRAME) {
                longest = std::max(longest, mark->time - last);
                last = mark->time;
            } else if (begun) {
                end = mark->label;
                last = mark->time;
                break;
            }
        }
        if (end.empty()) {
            state.SkipWithError("the game showed no offer, or ended before the update did");
            return;
        }
        state.counters["peakMiB"] = game.peakMebibytes();
        while (game.nextMark()) {
        }
        state.counters["longestFrameMs"] = std::chrono::duration<double, std::milli>(longest).count();
        state.counters["updateSeconds"] = toSeconds(last - *begun);
        state.counters["installed"] = end == marks::UPDATE_ENDS ? 1 : 0;
    }
}
BENCHMARK_CAPTURE(questionUpdate, shippedSize, 0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(questionUpdate, shippedAnd100000More, 100'000)->Iterations(1)->Unit(benchmark::kSecond);

/// The longest time between two frames of a program, from its first frame to its end, and when it told
/// `label`.
struct Frames {
    Duration longest{};
    std::optional<Duration> told;
};

Frames watchFrames(WatchedProgram& program, std::string_view label) {
    Frames frames;
    std::optional<Duration> last;
    while (const auto mark = program.nextMark()) {
        if (mark->label == marks::FRAME) {
            frames.longest = std::max(frames.longest, last ? mark->time - *last : Duration{});
            last = mark->time;
        } else if (mark->label == label) {
            frames.told = mark->time;
        }
    }
    return frames;
}

/// The start that follows an update to a large bank, whose installed file this run has not read yet: from the
/// first frame until a second after the questions serve a draw. The aim: no frame later than 100 ms.
void startAfterAnUpdate(benchmark::State& state, std::int64_t moreRows, std::string_view grow) {
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder data;
        if (!offerQuestions(data.path(), moreRows, grow)) {
            state.SkipWithError("cannot make the questions to offer");
            return;
        }
        WatchedProgram update(UPDATE, {"--data-dir", data.path()});
        bool installed = false;
        while (const auto mark = update.nextMark()) {
            installed = installed || mark->label == marks::UPDATE_ENDS;
        }
        if (!installed) {
            state.SkipWithError("the update did not install the questions");
            return;
        }
        WatchedProgram game(REOPEN, {"--data-dir", data.path()});
        const Frames frames = watchFrames(game, marks::QUESTIONS_SERVE);
        if (!frames.told) {
            state.SkipWithError("the questions never served");
            return;
        }
        state.counters["longestFrameMs"] = std::chrono::duration<double, std::milli>(frames.longest).count();
        state.counters["servedAfterSeconds"] = toSeconds(*frames.told);
    }
}
BENCHMARK_CAPTURE(startAfterAnUpdate, shippedSize, 0, MORE_SCALATA)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(startAfterAnUpdate, domandeToTheBound, 500'000, DOMANDE_TO_THE_BOUND)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace vorbela

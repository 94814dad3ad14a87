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

/// The shipped questions with every climb question reworded, and this many more, as the next version on the
/// game's own server.
bool offerQuestions(const std::filesystem::path& dataFolder, std::int64_t moreRows) {
    constexpr std::string_view REWORD = "UPDATE scalata SET testoDomanda = 'Nuova ' || testoDomanda";
    constexpr std::string_view GROW = R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
        INSERT INTO scalata (id, testoDomanda, rispostaGiusta, rispostaSbagliata)
        SELECT 100000 + i, 'Domanda numero ' || i || '?', 'Sì ' || i, 'No ' || i FROM n)";
    const auto file = dataFolder / "server/questions-3.db";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const auto shipped = readFile(installedResources() / "domande/questions.db.txt");
    if (!shipped || !writeFile(file, *shipped)) {
        return false;
    }
    auto db = Database::open(file, Database::Mode::ReadWrite);
    return db && db->run(REWORD) && (moreRows == 0 || db->run(GROW, {moreRows}));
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

} // namespace
} // namespace vorbela

#include "managers/quiz/QuestionDatabase.h"
#include "platform/data/Files.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace vorbela {
namespace {

/// The shipped database, with its climb questions repeated until there are at least `rows`.
std::optional<QuestionDatabase> shippedWith(std::int64_t rows, const std::filesystem::path& file) {
    constexpr std::string_view GROW = R"(
        INSERT INTO scalata (testoDomanda, rispostaGiusta, rispostaSbagliata)
        SELECT testoDomanda, rispostaGiusta, rispostaSbagliata FROM scalata
        LIMIT max(0, ? - (SELECT count(*) FROM scalata)))";
    const auto shipped = readFile(installedResources() / "domande/questions.db.txt");
    if (!shipped || !writeFile(file, *shipped)) {
        return std::nullopt;
    }
    auto db = Database::open(file, Database::Mode::ReadWrite);
    while (db && db->run(GROW, {rows}) && db->changes() > 0) {
    }
    return QuestionDatabase::open(file);
}

void drawClimbs(benchmark::State& state, std::int64_t rows) {
    const TempFolder folder;
    auto questions = shippedWith(rows, folder.path() / "questions.db");
    if (!questions) {
        state.SkipWithError("cannot install the question database");
        return;
    }
    Random random(1);
    Timestamp now = 0;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(questions->drawScalata(SCALATA_LENGTH, {random, ++now}));
    }
}

/// The 21 questions of a climb, drawn, read and stamped. The aim is 5 ms.
void climbDrawFromTheShippedQuestions(benchmark::State& state) {
    drawClimbs(state, 0);
}
BENCHMARK(climbDrawFromTheShippedQuestions)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The aim is 10 ms.
void climbDrawFrom100000Questions(benchmark::State& state) {
    drawClimbs(state, 100'000);
}
BENCHMARK(climbDrawFrom100000Questions)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What each configuration reply does on the game's thread: the installed questions opened again and checked
/// whole. The aim is under a frame's 100 ms at any size that a download may have.
void openingTheInstalledQuestions(benchmark::State& state) {
    const TempFolder folder;
    const auto file = folder.path() / "questions.db";
    if (!shippedWith(state.range(0), file)) {
        state.SkipWithError("cannot install the question database");
        return;
    }
    // The first opening of a run reads the whole file; a later configuration reply opens the checked file.
    const auto check = state.range(1) ? QuestionDatabase::Check::Done : QuestionDatabase::Check::Whole;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(QuestionDatabase::open(file, check));
    }
}
BENCHMARK(openingTheInstalledQuestions)
    ->ArgNames({"more rows", "checked"})
    ->ArgsProduct({{0, 100'000, 500'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace vorbela

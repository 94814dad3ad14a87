#include "ui/text/TextLayout.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace vorbela {
namespace {

Charset alphabet() {
    Charset charset;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        charset.addGlyph(letter, {10, 14}, 0);
    }
    charset.setSpaceWidth(5);
    return charset;
}

/// Breaking and placing as many characters as the argument says. The aim: 10,000 cost at most 12 times what
/// 1,000 cost.
void layOutText(benchmark::State& state, std::string_view pattern) {
    const Charset charset = alphabet();
    TextOptions options{.textFlow = Align::Center, .wrapWidth = 280};
    for (std::size_t i = 0; std::cmp_less(i, state.range()); ++i) {
        options.text += pattern[i % pattern.size()];
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(TextLayout::of(charset, options));
    }
}

void atBothLengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(layOutText, wrapped, "chi sale piano arriva in cima ")->Apply(atBothLengths);
// One word that never breaks is the worst case for a layout that measures each line from its start.
BENCHMARK_CAPTURE(layOutText, oneWord, "scalata")->Apply(atBothLengths);

} // namespace
} // namespace vorbela

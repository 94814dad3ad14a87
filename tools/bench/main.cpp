#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) {
    constexpr int USAGE_STATUS = 2;
    // This takes the options that it knows out of the list, and answers --help.
    benchmark::Initialize(&argc, argv);
    if (argc > 1) {
        fmt::print(stderr, "vorbela-bench: there is no option {}\n", argv[1]);
        return USAGE_STATUS;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

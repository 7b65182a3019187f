// cardhall-bench [benchmark options] times single operations; cardhall-bench --summary measures the whole
// client.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "tools/bench/summary/probes.h"

namespace cardhall::bench {
namespace {

// The summary starts this program again as `--probe NAME [the client's options]`.
int Probe(int argc, char** argv) {
    Settings settings;
    // argv[0] is the probe's name here, in the place where a program's own name usually stands. A
    // returned exit code means that the run ends now.
    if (const auto exitCode = ParseSettings(settings, argc, argv)) return *exitCode;
    const std::string_view name = argv[0];
    // Any name that isn't listed runs the screens probe.
    const auto figures = name == "start"    ? ProbeStart(settings)
                         : name == "idle"   ? ProbeIdle(settings)
                         : name == "raster" ? ProbePlaces(PlaceMeasure::Raster)
                         : name == "busy"   ? ProbePlaces(PlaceMeasure::Busy)
                                            : ProbeScreens();
    fmt::print("{}\n", fmt::join(figures, " "));
    return 0;
}

int Main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    // Skips the program and the flag: for `--probe idle`, Probe() gets one argument, "idle".
    // Without a name the flag goes on to the benchmark library, which doesn't know it.
    if (mode == "--probe" && argc > 2) return Probe(argc - 2, argv + 2);
    if (mode == "--summary") {
        PrintSummary();
        return 0;
    }
    // Takes the library's own options out of argv, so whatever is left is reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace
}  // namespace cardhall::bench

int main(int argc, char** argv) {
    try {
        return cardhall::bench::Main(argc, argv);
    } catch (const std::exception& failure) {
        // Any standard exception ends as one line and exit code 1 instead of an abort.
        fmt::print(stderr, "cardhall-bench: {}\n", failure.what());
        return 1;
    }
}

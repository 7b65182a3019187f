#include <benchmark/benchmark.h>

#include "engine/sprite.h"
#include "shop/rewards/scratch_layer.h"

namespace cardhall {
namespace {

// One frame's stroke over fresh coating, with the copy for the texture. The longest goes corner to corner.
void ScratchStroke(benchmark::State& state) {
    constexpr int kPenWidth = 30;
    const Bitmap coating = FindSprite("scratch/coating")->ReadPixels();
    const glm::ivec2 end = (coating.size - 1) * static_cast<int>(state.range()) / 100;
    std::optional<ScratchLayer> layer;
    for (auto _ : state) {
        state.PauseTiming();
        layer.emplace(coating, Pixel{255, 255, 255, 0});
        state.ResumeTiming();
        layer->ColourBetween({0, 0}, end, kPenWidth);
        benchmark::DoNotOptimize(layer->TakeChanges());
    }
}
BENCHMARK(ScratchStroke)
    ->ArgName("percent")
    ->Arg(10)
    ->Arg(100)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardhall

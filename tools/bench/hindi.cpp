#include <benchmark/benchmark.h>

#include "core/hindi_corrector.h"

namespace cardhall {
namespace {

constexpr std::string_view kHundredCharacters =
    "शुद्ध क्रम बनाइए और प्रतिद्वंद्वी खिलाड़ियों से पहले अपने पत्ते दिखाइए। जीतने पर स्वर्ण मुद्राएँ लें";

void ShapeHundredHindiCharacters(benchmark::State& state) {
    HindiCorrector::Correct(kHundredCharacters);  // loads the pairs
    for (auto _ : state) benchmark::DoNotOptimize(HindiCorrector::Correct(kHundredCharacters));
}
BENCHMARK(ShapeHundredHindiCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardhall

#include <benchmark/benchmark.h>

#include "core/hindi_corrector.h"
#include "engine/typesetting.h"

namespace cardhall {
namespace {

constexpr std::string_view kHundredCharacters =
    "शुद्ध क्रम बनाइए और प्रतिद्वंद्वी खिलाड़ियों से पहले अपने पत्ते दिखाइए। जीतने पर स्वर्ण मुद्राएँ लें";

// From the text as it is stored to the glyphs and places that a line is drawn with.
void ShapeHundredHindiCharacters(benchmark::State& state) {
    const Font& font = *Font::Find("Fonts/India1");
    const GlyphRun warm(HindiCorrector::Correct(kHundredCharacters), font, false);  // loads the font
    for (auto _ : state)
        benchmark::DoNotOptimize(GlyphRun(HindiCorrector::Correct(kHundredCharacters), font, false));
}
BENCHMARK(ShapeHundredHindiCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardhall

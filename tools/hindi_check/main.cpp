// cardhall-hindi-check FILE: draws each word of FILE, one a line, as the client draws it, and tells which
// words come out otherwise than HarfBuzz shapes them from the Hindi font that the client ships.

#include <fmt/format.h>
#include <fstream>

#include "core/hindi_corrector.h"
#include "engine/assets.h"
#include "engine/typesetting.h"
#include "tools/hindi_check/reference.h"

namespace cardhall {
namespace {

// What a Hindi text of the client draws: the corrector, then the text engine with its fonts and fallbacks.
std::vector<Placed> AsTheClientDrawsIt(std::string_view word, const Font& hindi, float units) {
    return Placements(GlyphRun(HindiCorrector::Correct(word), hindi, false), hindi, units);
}

int Main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]).starts_with('-')) {
        fmt::print(stderr, "usage: cardhall-hindi-check FILE\n  FILE holds one word a line.\n");
        return 2;
    }
    std::ifstream words(argv[1]);
    if (!words) {
        fmt::print(stderr, "cardhall-hindi-check: cannot read {}\n", argv[1]);
        return 2;
    }
    const Font* hindi = Font::Find("Fonts/India1");
    if (!hindi) throw std::runtime_error("the font Fonts/India1 is missing");
    const HarfBuzzReference harfBuzz(AssetRoot() / "Fonts" / "India1.ttf");

    size_t same = 0, all = 0;
    for (std::string word; std::getline(words, word);) {
        if (word.ends_with('\r')) word.pop_back();
        if (word.empty()) continue;
        ++all;
        if (AsTheClientDrawsIt(word, *hindi, harfBuzz.Units()) == harfBuzz.Draw(word)) {
            ++same;
        } else {
            fmt::print("{}\n", word);
        }
    }
    fmt::print("{} of {} words drawn as HarfBuzz draws them\n", same, all);
    return same == all ? 0 : 1;
}

}  // namespace
}  // namespace cardhall

int main(int argc, char** argv) {
    try {
        return cardhall::Main(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "cardhall-hindi-check: {}\n", failure.what());
        return 2;
    }
}

// cardhall-hindi-check [--painted] FILE: draws each word of FILE, one a line, as the client draws it, and
// tells which words come out otherwise than HarfBuzz shapes them from the Hindi font that the client ships.
//
// With --painted it looks at the pixels instead: the client paints the words in a real window off screen, and
// FreeType draws the same font's glyphs where HarfBuzz places them. A word fails where the two differ by more
// than smoothing and placement between pixels account for; and the check itself fails where a mark of a word,
// moved by a pixel in FreeType's drawing, would still have passed.

#include <fmt/format.h>
#include <fstream>

#include "core/hindi_corrector.h"
#include "engine/assets.h"
#include "engine/typesetting.h"
#include "tools/hindi_check/painted.h"
#include "tools/hindi_check/reference.h"

namespace cardhall {
namespace {

// The client's small labels and its titles.
constexpr int kPixelSizes[] = {20, 32};
// In 255ths of full light, once smoothed. Of all the spelling dictionary's words, painted and drawn differ by
// 16 at the most; with one of their marks moved by a pixel, by 44 at the least.
constexpr int kTolerance = 25;
// Only base letters, to find where the client's line lies in a cell.
constexpr std::string_view kLevelWord = "कमल";

// What a Hindi text of the client draws: the corrector, then the text engine with its fonts and fallbacks.
std::vector<Placed> AsTheClientDrawsIt(std::string_view word, const Font& hindi, float units) {
    return Placements(GlyphRun(HindiCorrector::Correct(word), hindi, false), hindi, units);
}

std::filesystem::path HindiFontFile() {
    return AssetRoot() / "Fonts" / "India1.ttf";
}

int CheckGlyphs(const std::vector<std::string>& words) {
    const Font* hindi = Font::Find("Fonts/India1");
    if (!hindi) throw std::runtime_error("the font Fonts/India1 is missing");
    const HarfBuzzReference harfBuzz(HindiFontFile());

    size_t same = 0;
    for (const std::string& word : words) {
        if (AsTheClientDrawsIt(word, *hindi, harfBuzz.Units()) == harfBuzz.Draw(word)) {
            ++same;
        } else {
            fmt::print("{}\n", word);
        }
    }
    fmt::print("{} of {} words drawn as HarfBuzz draws them\n", same, words.size());
    return same == words.size() ? 0 : 1;
}

// How far a drawing of a word lies from what the client painted.
class Likeness {
public:
    explicit Likeness(const Bitmap& painted) : _light(Light(painted)), _smoothed(Smooth(_light)) {}

    Difference To(std::span<const Ink> inks, std::span<const glm::ivec2> shifts = {}) const {
        return Compare(_smoothed, Smooth(Lay(inks, shifts)));
    }
    // Where the client painted anything.
    const Area& Lit() const { return _light.area; }

private:
    Coverage _light, _smoothed;
};

// The pen in a cell, in pixels from its top left corner, at which FreeType's drawing of a word without marks
// lies closest to the client's.
Vec2 FindPen(ClientPainting& client, const HarfBuzzReference& harfBuzz, const FreeTypeReference& freeType) {
    const std::string level(kLevelWord);
    const Likeness likeness(client.Paint({&level, 1}).front());
    const std::vector<Placed> glyphs = harfBuzz.Draw(level);
    // Where the two lie tells it to a pixel or two.
    const Area drawn = Lay(freeType.Draw(glyphs, harfBuzz.Units(), {})).area;
    const glm::ivec2 guess = likeness.Lit().min - drawn.min;
    glm::ivec2 best = guess;
    Difference closest{256, {}};
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            const Difference difference =
                likeness.To(freeType.Draw(glyphs, harfBuzz.Units(), Vec2(guess + glm::ivec2(x, y))));
            if (difference.most < closest.most) closest = difference, best = guess + glm::ivec2(x, y);
        }
    }
    if (closest.most > kTolerance) {
        throw std::runtime_error(fmt::format(
            "{} is painted nowhere as FreeType draws it: it differs by {} at best", level, closest.most));
    }
    return best;
}

// What the check found of the words at one size.
struct Tally {
    size_t alike = 0, marks = 0;
    // The largest difference of a word as it is, and the smallest of a word with a mark moved by a pixel.
    int worst = 0, closestMoved = 256;
};

// Whether the word is painted as FreeType draws it, and whether each of its marks, moved by a pixel either
// way, would not be: what the tolerance must not let through.
bool Judge(const std::string& word, const Likeness& likeness, const HarfBuzzReference& harfBuzz,
           std::span<const Placed> glyphs, std::span<const Ink> inks, Tally& tally) {
    const Difference difference = likeness.To(inks);
    tally.worst = std::max(tally.worst, difference.most);
    bool alike = difference.most <= kTolerance;
    if (!alike) {
        fmt::print("{}: differs by {} at ({}, {})\n", word, difference.most, difference.at.x,
                   difference.at.y);
    }

    constexpr glm::ivec2 kMoves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (size_t mark = 0; mark < glyphs.size(); ++mark) {
        if (!harfBuzz.IsMark(std::get<0>(glyphs[mark])) || inks[mark].coverage.empty()) continue;
        ++tally.marks;
        for (const glm::ivec2 move : kMoves) {
            std::vector<glm::ivec2> shifts(mark + 1);
            shifts[mark] = move;
            const int moved = likeness.To(inks, shifts).most;
            tally.closestMoved = std::min(tally.closestMoved, moved);
            if (moved > kTolerance) continue;
            alike = false;
            fmt::print("{}: with its glyph {} moved by ({}, {}) it would differ by only {}\n", word,
                       std::get<0>(glyphs[mark]), move.x, move.y, moved);
        }
    }
    return alike;
}

bool PaintedAlike(const std::vector<std::string>& words, int pixelSize) {
    const HarfBuzzReference harfBuzz(HindiFontFile());
    const FreeTypeReference freeType(HindiFontFile(), pixelSize);
    ClientPainting client(static_cast<float>(pixelSize));
    const Vec2 pen = FindPen(client, harfBuzz, freeType);

    Tally tally;
    for (size_t first = 0; first < words.size(); first += client.Cells()) {
        const auto batch = std::span(words).subspan(first, std::min(client.Cells(), words.size() - first));
        const std::vector<Bitmap> cells = client.Paint(batch);
        for (size_t i = 0; i < batch.size(); ++i) {
            const std::vector<Placed> glyphs = harfBuzz.Draw(batch[i]);
            const std::vector<Ink> inks = freeType.Draw(glyphs, harfBuzz.Units(), pen);
            if (!Inside(inks, ClientPainting::kCell, 1)) {
                fmt::print("{}: too large for its cell\n", batch[i]);
            } else {
                tally.alike += Judge(batch[i], Likeness(cells[i]), harfBuzz, glyphs, inks, tally);
            }
        }
    }
    fmt::print(
        "{} pixels: {} of {} words painted as FreeType draws HarfBuzz's glyphs, within {} of 255: they "
        "differ "
        "by {} at the most; with one of their {} marks moved by a pixel, by {} at the least\n",
        pixelSize, tally.alike, words.size(), kTolerance, tally.worst, tally.marks, tally.closestMoved);
    return tally.alike == words.size();
}

int CheckPainted(const std::vector<std::string>& words) {
    bool alike = true;
    for (const int size : kPixelSizes) alike = PaintedAlike(words, size) && alike;
    return alike ? 0 : 1;
}

int Main(int argc, char** argv) {
    const bool painted = argc == 3 && std::string_view(argv[1]) == "--painted";
    if ((argc != 2 && !painted) || std::string_view(argv[argc - 1]).starts_with('-')) {
        fmt::print(stderr,
                   "usage: cardhall-hindi-check [--painted] FILE\n"
                   "  FILE holds one word a line.\n"
                   "  --painted  compares the pixels that the client paints with FreeType's own drawing\n");
        return 2;
    }
    std::ifstream file(argv[argc - 1]);
    if (!file) {
        fmt::print(stderr, "cardhall-hindi-check: cannot read {}\n", argv[argc - 1]);
        return 2;
    }
    std::vector<std::string> words;
    for (std::string word; std::getline(file, word);) {
        if (word.ends_with('\r')) word.pop_back();
        if (!word.empty()) words.push_back(std::move(word));
    }
    return painted ? CheckPainted(words) : CheckGlyphs(words);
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

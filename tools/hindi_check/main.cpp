// cardhall-hindi-check FILE: draws each word of FILE, one a line, as the client draws it, and tells which
// words come out otherwise than HarfBuzz shapes them from the Hindi font that the client ships.

#include <fmt/format.h>
#include <hb.h>

#include <cmath>
#include <fstream>
#include <tuple>

#include "core/hindi_corrector.h"
#include "engine/assets.h"
#include "engine/typesetting.h"

namespace cardhall {
namespace {

// Glyph number and where its origin lies, in font units.
using Placed = std::tuple<uint32_t, long, long>;

class HarfBuzz {
public:
    explicit HarfBuzz(const std::string& file)
        : _blob(hb_blob_create_from_file_or_fail(file.c_str())),
          _face(hb_face_create(_blob, 0)),
          _font(hb_font_create(_face)),
          _buffer(hb_buffer_create()) {
        if (!_blob) throw std::runtime_error("cannot read " + file);
    }

    ~HarfBuzz() {
        hb_buffer_destroy(_buffer);
        hb_font_destroy(_font);
        hb_face_destroy(_face);
        hb_blob_destroy(_blob);
    }

    float Units() const { return static_cast<float>(hb_face_get_upem(_face)); }

    std::vector<Placed> Draw(std::string_view word) const {
        hb_buffer_clear_contents(_buffer);
        hb_buffer_add_utf8(_buffer, word.data(), static_cast<int>(word.size()), 0,
                           static_cast<int>(word.size()));
        hb_buffer_guess_segment_properties(_buffer);
        hb_shape(_font, _buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer, nullptr);
        std::vector<Placed> placed;
        long pen = 0;
        for (unsigned i = 0; i < count; pen += places[i++].x_advance) {
            placed.emplace_back(infos[i].codepoint, pen + places[i].x_offset, places[i].y_offset);
        }
        return placed;
    }

private:
    hb_blob_t* _blob;
    hb_face_t* _face;
    hb_font_t* _font;
    hb_buffer_t* _buffer;
};

// What a Hindi text of the client draws: the corrector, then the text engine with its fonts and fallbacks.
// A glyph from any other font than the Hindi one is a fault, and gets a number that no glyph has.
std::vector<Placed> AsTheClientDrawsIt(std::string_view word, const Font& hindi, float units) {
    const GlyphRun run(HindiCorrector::Correct(word), hindi, false);
    std::vector<Placed> placed;
    float pen = 0;
    for (const GlyphRun::Letter& letter : run.Letters()) {
        const uint32_t number = letter.glyph->font == &hindi ? letter.glyph->index : UINT32_MAX;
        placed.emplace_back(number, std::lround((pen + letter.offset.x) * units),
                            std::lround(letter.offset.y * units));
        pen += letter.advance;
    }
    return placed;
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
    const HarfBuzz harfBuzz(AssetRoot() / "Fonts" / "India1.ttf");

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

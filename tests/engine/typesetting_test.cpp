#include "engine/typesetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <cmath>

#include "engine/assets.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Glyph number and where its origin lies, in font units.
using Placed = std::tuple<uint32_t, long, long>;

// The font that the client ships, read by HarfBuzz alone.
struct HarfBuzz {
    hb_blob_t* blob = hb_blob_create_from_file((AssetRoot() / "Fonts" / "India1.ttf").c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    float units = static_cast<float>(hb_face_get_upem(face));

    ~HarfBuzz() {
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

const HarfBuzz& Shaper() {
    static const HarfBuzz shaper;
    return shaper;
}

std::vector<Placed> AsHarfBuzzDrawsIt(std::string_view word) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, word.data(), static_cast<int>(word.size()), 0, static_cast<int>(word.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(Shaper().font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Placed> placed;
    long pen = 0;
    for (unsigned i = 0; i < count; pen += places[i++].x_advance) {
        placed.emplace_back(infos[i].codepoint, pen + places[i].x_offset, places[i].y_offset);
    }
    hb_buffer_destroy(buffer);
    return placed;
}

// The glyphs that the run takes from the Hindi font, from `first` on.
std::vector<Placed> AsWeDrawIt(const GlyphRun& run, size_t first = 0) {
    const Font& hindi = *Font::Find("Fonts/India1");
    const float units = Shaper().units;
    std::vector<Placed> placed;
    float pen = 0;
    for (size_t i = first; i < run.Letters().size(); ++i) {
        const GlyphRun::Letter& letter = run.Letters()[i];
        EXPECT_EQ(letter.glyph->font, &hindi);
        placed.emplace_back(letter.glyph->index, std::lround((pen + letter.offset.x) * units),
                            std::lround(letter.offset.y * units));
        pen += letter.advance;
    }
    return placed;
}

// None of these was seen before it was drawn: the sign I and the reph fall inside long clusters, and
// the last few are made up.
constexpr const char* kUnusualWords[] = {
    "स्ट्रिंग",   "डिस्प्ले", "अर्जेन्टीन", "उत्प्रेरक", "ऊर्ध्वाधर",   "होन्डुरास",
    "फाउण्डेशन", "ङ्झ्क्षि", "र्त्स्न्यिँ",  "ख़्र्व्यिं",  "क्\u200Dषि", "क्\u200Cषि",
};

TEST(Typesetting, HindiIsDrawnAsTheFontsOwnRulesSayInEveryFont) {
    for (const char* word : kUnusualWords) {
        EXPECT_THAT(AsWeDrawIt(GlyphRun(word, *Font::Find("Fonts/India1"), false)),
                    ElementsAreArray(AsHarfBuzzDrawsIt(word)))
            << word;
        // Latin before it comes from the Latin font, and the Hindi from the Hindi one.
        const GlyphRun mixed(std::string("Ok ") + word, Font::Default(), true);
        EXPECT_EQ(mixed.Letters()[0].glyph->font, &Font::Default());
        EXPECT_THAT(AsWeDrawIt(mixed, 3), ElementsAreArray(AsHarfBuzzDrawsIt(word))) << word;
    }
}

std::vector<std::string> Lines(std::string_view text, float widest) {
    const GlyphRun run(text, Font::Default(), false);
    const std::u32string characters = DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const GlyphRun::Line& line : run.Break(widest)) {
        std::u32string codes;
        for (size_t i = line.begin; i < line.end; ++i)
            codes += characters.substr(run.Letters()[i].from, run.Letters()[i].length);
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

TEST(Typesetting, ABreakInsideAWordFallsBetweenSyllables) {
    EXPECT_THAT(Lines("स्ट्रिंग", 0.01f), ElementsAre("स्ट्रिं", "ग"));
    EXPECT_THAT(Lines("डिस्प्ले", 0.01f), ElementsAre("डि", "स्प्ले"));
    EXPECT_THAT(Lines("अर्जेन्टीन", 0.01f), ElementsAre("अ", "र्जे", "न्टी", "न"));
    EXPECT_THAT(Lines("क्\u200Dषि", 0.01f), ElementsAre("क्\u200Dषि"));
    EXPECT_THAT(Lines("फाउण्डेशन", 0.01f), ElementsAre("फा", "उ", "ण्डे", "श", "न"));
}

}  // namespace
}  // namespace cardhall

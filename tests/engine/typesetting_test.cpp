#include "engine/typesetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "tools/hindi_check/reference.h"

namespace cardhall {
namespace {

using testing::ElementsAreArray;

const HarfBuzzReference& Reference() {
    static const HarfBuzzReference reference(AssetRoot() / "Fonts" / "India1.ttf");
    return reference;
}

// The glyphs that the run takes from the Hindi font, from `first` on.
std::vector<Placed> AsWeDrawIt(const GlyphRun& run, size_t first = 0) {
    return Placements(run, *Font::Find("Fonts/India1"), Reference().Units(), first);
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
                    ElementsAreArray(Reference().Draw(word)))
            << word;
        // Latin before it comes from the Latin font, and the Hindi from the Hindi one.
        const GlyphRun mixed(std::string("Ok ") + word, Font::Default(), true);
        EXPECT_EQ(mixed.Letters()[0].glyph->font, &Font::Default());
        EXPECT_THAT(AsWeDrawIt(mixed, 3), ElementsAreArray(Reference().Draw(word))) << word;
    }
}

}  // namespace
}  // namespace cardhall

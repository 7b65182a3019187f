#include "core/hindi_corrector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets.h"

namespace cardhall {
namespace {

std::string CorrectWith(const std::string& pairs, std::string_view text) {
    std::istringstream lines(pairs);
    return HindiCorrector(ReplacementTable(lines)).Apply(text);
}

std::string Dictionary() {
    std::ifstream file("/usr/share/hunspell/hi_IN.dic");
    std::string words;
    for (std::string word; file >> word;) words += word + ' ';
    return words;
}

TEST(HindiCorrector, AppliesEachPairOnceAndInOrder) {
    const struct {
        const char *pairs, *text, *expected;
    } cases[] = {
        {"bc\tX\nab\tY\n", "abc ab", "aX Y"},  // the earlier row wins, not the earlier place
        {"a\tX\nab\tY\n", "ab", "Xb"},         // nor the longer source
        {"a\tb\nbb\tX\n", "ab", "X"},          // later rows see earlier output
        {"bb\tX\na\tb\n", "ab", "bb"},         // but not the other way round
        {"a\taa\n", "aba", "aabaa"},           // nor their own
        {"aa\tX\n", "aaa", "Xa"},
        {"b\tX\na\tb\nb\tY\n", "ab", "YX"},
    };
    for (const auto& [pairs, text, expected] : cases) EXPECT_EQ(CorrectWith(pairs, text), expected) << pairs;
}

TEST(HindiCorrector, MovesALeftOverSignIWithinItsWord) {
    EXPECT_EQ(CorrectWith("कि\tX\n", "कि ङि"), "X \u093Fङ");
    EXPECT_EQ(CorrectWith("", " क  \u093Fक "), " क  \u093Fक ");
    EXPECT_EQ(CorrectWith("", "ङ\u093F\u093F"), "\u093F\u093Fङ");
}

TEST(HindiCorrector, LeavesOtherTextAloneAndSurvivesBrokenText) {
    EXPECT_EQ(HindiCorrector::Correct(""), "");
    EXPECT_EQ(HindiCorrector::Correct("Teen  Patti 金币"), "Teen  Patti 金币");
    EXPECT_EQ(HindiCorrector::Correct("क\xE0\xA4"), "क\uFFFD");
}

TEST(HindiCorrector, EqualsPlainReplacementWithTheFontsPairs) {
    const std::string words = Dictionary().substr(0, Dictionary().find(' ', 40'000));
    std::string expected = words;
    std::ifstream pairs(AssetRoot() / "Fonts" / "India1.pairs");
    for (std::string source, dest; pairs >> source >> dest;) {
        for (size_t at = 0; (at = expected.find(source, at)) != expected.npos; at += dest.size()) {
            expected.replace(at, source.size(), dest);
        }
    }
    ASSERT_TRUE(expected != words);
    EXPECT_TRUE(HindiCorrector::Correct(words) == expected);
}

TEST(HindiCorrector, CorrectingTwiceChangesNothing) {
    // After the dictionary: clusters that the font has no glyph for, a final virama, and both joiners.
    std::istringstream words(Dictionary() +
                             "अ\u0919\u094D\u091D\u093F अ\u091D\u094D\u0915\u094D\u0937\u093F " +
                             "अ\u0930\u094D\u0916\u093C\u093F जगत् क्\u200Cषि क्\u200Dषि");
    for (std::string word; words >> word;) {
        const std::string once = HindiCorrector::Correct(word);
        ASSERT_EQ(HindiCorrector::Correct(once), once) << word;
    }
}

}  // namespace
}  // namespace cardhall

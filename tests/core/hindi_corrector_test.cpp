#include "core/hindi_corrector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace cardhall {
namespace {

std::string Dictionary() {
    std::ifstream file("/usr/share/hunspell/hi_IN.dic");
    std::string words;
    for (std::string word; file >> word;) words += word + ' ';
    return words;
}

TEST(HindiCorrector, LeavesOtherTextAloneAndSurvivesBrokenText) {
    EXPECT_EQ(HindiCorrector::Correct(""), "");
    EXPECT_EQ(HindiCorrector::Correct("Teen  Patti 金币"), "Teen  Patti 金币");
    EXPECT_EQ(HindiCorrector::Correct("क\xE0\xA4"), "क\uFFFD");
}

TEST(HindiCorrector, HandsHindiOnAsItIsStored) {
    // The shaper needs each sign after its consonant, and the joiners where they are.
    for (const char* text : {"किस्मत ङि", "अर्जेन्टीन  क्\u200Dषि"})
        EXPECT_EQ(HindiCorrector::Correct(text), text);
}

TEST(HindiCorrector, CorrectingTwiceChangesNothing) {
    // After the dictionary: unusual clusters, a final virama, and both joiners.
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

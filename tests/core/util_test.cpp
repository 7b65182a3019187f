/*
 * Covers the helpers for gold amounts, time stamps, JSON, translated server texts, addresses and
 * child nodes. Those that depend on the language, the game settings or a scene run on a stage; the
 * others are plain tests.
 */
#include <cstdlib>

#include "core/date_time.h"
#include "core/game_define.h"
#include "core/hindi_corrector.h"
#include "core/json.h"
#include "core/localization.h"
#include "core/number_format.h"
#include "core/scene_util.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

// Lakhs (L) start at 100000 and crores (Cr) at 10000000. The unit is picked before rounding, so
// 9999999 becomes 100L and not 1Cr. Ties go to the even digit: 1.125 gives 1.12 and 1.375 gives
// 1.38. The largest amount shows single precision: about 1844674407371 crores turns into the
// nearest float, 1844674428928.
TEST(NumberFormat, WritesGoldInGroupsLakhsAndCrores) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {99999, "99,999"},
        {100000, "1L"},
        {150000, "1.5L"},
        {123456, "1.23L"},
        {112500, "1.12L"},
        {137500, "1.38L"},
        {9999999, "100L"},
        {10000000, "1Cr"},
        {12345678, "1.23Cr"},
        {250000000, "25Cr"},
        {UINT64_MAX, "1844674428928Cr"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(Util::FormatGold(amount), text) << amount;
    // Indian grouping: the last three digits stand together, those before them in pairs.
    EXPECT_EQ(Util::GroupDigits(123456789), "12,34,56,789");
    EXPECT_EQ(Util::FormatInt(9) + Util::FormatInt(10), "0910");
}

TEST(DateTime, ReadsStampsOfAnyLengthInLocalTime) {
    // In this notation the sign counts westward, so -5:30 means five and a half hours ahead of
    // UTC, and stamp 0 reads as 5:30 in the morning. The tzset call makes the change take effect,
    // and both are undone at the end for the sake of later tests.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    const DateTime afternoon{2026, 3, 7, 14, 35, 3}, epoch{1970, 1, 1, 5, 30, 0};
    EXPECT_EQ(Util::StampToDateTime("1772874303"), afternoon);
    // Digits beyond the seconds are cut off, not rounded: 999 milliseconds leave the second at 3.
    EXPECT_EQ(Util::StampToDateTime("1772874303999"), afternoon);
    for (const char* stamp : {"0", "", "soon"}) EXPECT_EQ(Util::StampToDateTime(stamp), epoch) << stamp;
    unsetenv("TZ");
    tzset();
}

TEST(FromJson, ReadsListsAndGivesNothingForWhatIsNoRecord) {
    EXPECT_EQ(Util::FromJson<std::vector<int>>("[1,2]"), std::vector({1, 2}));
    for (const char* text : {"null", "", "[]", "{\"en\": 5}", "{\"en\""}) {
        EXPECT_FALSE(Util::FromJson<LanguageJson>(text)) << text;
    }
}

using UtilOnStage = Journey;

TEST_F(UtilOnStage, ServerTextsFollowTheLanguageAndSurviveDamage) {
    const char* both = R"({"en": "Gift", "ind": "किस्मत"})";
    EXPECT_EQ(Util::FormatLanguage(both), HindiCorrector::Correct("किस्मत"));
    // A missing translation gives an empty text; the English one does not step in.
    EXPECT_EQ(Util::FormatLanguage(R"({"en": "Gift"})"), "");
    EXPECT_EQ(Util::FormatLanguage("<html>"), "");
    Localization::Instance().SetLanguage(LanguageEnum::English);
    EXPECT_EQ(Util::FormatLanguage(both), "Gift");
}

TEST_F(UtilOnStage, AddressesHoldWhateverTheyAreGiven) {
    GameDefine& game = GameDefine::Instance();
    // An IPv6 address needs brackets, or its colons would run into the one before the port.
    game.SERVER_ADDR = "::1";
    EXPECT_EQ(game.WebAddress("login"), "http://[::1]:20004/login");
    game.socialGraphUrl = "https://graph.example";
    // The slash and the question mark are escaped, so an odd user id stays a single part of the
    // path.
    game.Facebook_userID = "../7?";
    EXPECT_EQ(Util::FbIconUrl(), "https://graph.example/..%2F7%3F/picture?type=large");
}

TEST_F(UtilOnStage, ChildrenArePlacedAfreshAndClearedNowOrLater) {
    const Ref<Node> parent = Util::AddChild(stage().Root()), model = Util::AddChild(stage().Root());
    parent->SetScale(2);
    model->SetScale(3);
    model->SetLocalPosition({40, 50});
    model->Hide();

    // The copy starts at scale 1 and position 0 whatever the model and the parent have, but it
    // does take over the model's hidden state.
    const Ref<Node> copy = Util::AddChild(parent, model);
    EXPECT_EQ(copy->LocalScale(), Vec2(1));
    EXPECT_EQ(copy->LocalPosition(), Vec2(0));
    EXPECT_FALSE(copy->IsActive());

    // With false the children last until the frame has been stepped; with true, below, they are
    // gone at once.
    Util::ClearChilds(parent, false);
    EXPECT_TRUE(copy);
    StepFrame();
    EXPECT_FALSE(copy);
    Util::AddShownChild(parent, model);
    Util::ClearChilds(parent, true);
    EXPECT_EQ(parent->ChildCount(), 0);
}

}  // namespace
}  // namespace cardhall

/*
 * Calls the shop's rules, text formats and scratch bitmap directly, without a lobby, server or
 * clock. The rules are mostly tried as tables, with one row for each limit or fault, and the row
 * is named in the message when it fails. The scratch tests compare counts and whole bitmaps,
 * because the changed-pixel count has to be exact when strokes overlap or leave the picture.
 */
#include <gtest/gtest.h>

#include "shop/formats.h"
#include "shop/rewards/rules.h"
#include "shop/rewards/scratch_layer.h"
#include "shop/store/rules.h"
#include "shop/wallet/rules.h"

namespace cardhall::shop {
namespace {

TEST(ShopRules, ARechargeIsRefusedForItsFirstFault) {
    struct Case {
        uint8_t currency;
        uint64_t gold, diamonds;
        std::vector<uint32_t> tokenEntries;
        std::string_view phone;
        int phoneLength;
        std::string_view tip;
    };
    // Rows with several faults show which is named first: money and tokens come before the phone
    // number. Any currency but 1 is measured in diamonds, as the row with 7 shows, and a phone
    // length of -1 switches the length check off.
    const Case cases[] = {
        {1, 0, 0, {}, "123", 3, "mobild_item_not_enouth"},
        {1, 99, 500, {1}, "123", 3, "mobile_gold_itemNum_not_enouth"},
        {1, 99, 500, {2}, "123", 3, "mobile_gold_not_enouth"},
        {2, 500, 99, {1}, "123", 3, "mobild_diamond_itemNum_not_enouth"},
        {7, 500, 99, {2}, "123", 3, "mobild_diamond_not_enouth"},
        {1, 100, 0, {1, 9}, "123", 3, "mobild_item_not_enouth"},
        {1, 100, 0, {2}, "12", 3, "phone_number_error_tip"},
        {1, 100, 0, {2}, "123", 3, ""},
        {2, 0, 100, {2}, "", -1, ""},
    };
    for (const Case& c : cases) {
        cs_pt_player_state state{.gold = c.gold, .diamond = c.diamonds};
        // Each count becomes an entry of its own. With {1, 9} the first entry alone is too small,
        // and the recharge is refused although ten tokens are there.
        for (const uint32_t count : c.tokenEntries) state.items.push_back({.item_id = 6, .item_num = count});
        const cs_com_rummy_mall good{.need_res = {.type = c.currency, .num = 100},
                                     .need_item = {.id = 6, .num = 2}};
        EXPECT_EQ(RechargeRefusal(state, good, c.phone, c.phoneLength), c.tip) << "case " << &c - cases;
    }
}

TEST(ShopRules, AWithdrawalIsWorkedOutInWholeNumbers) {
    struct Case {
        uint64_t gold;
        uint32_t ratio;
        std::string_view money;
    };
    // Money is counted in hundredths and halves go to the even one: 1005 at 1000 is 100.5, so 1,
    // while 1015 is 101.5, so 1.02. Gold below the ratio gives none even if it would round up, as
    // 299 at 300 does. UINT32_MAX at 100 just fits 32 bits, and one more gold does not.
    const Case cases[] = {
        {1150, 1000, "1.15"},      {1000, 300, "3.33"},     {300, 300, "1"},
        {1500, 1000, "1.5"},       {1005, 1000, "1"},       {1015, 1000, "1.02"},
        {299, 300, "none"},        {5, 0, "none"},          {UINT32_MAX, 100, "42949672.95"},
        {1ull << 32, 100, "none"}, {UINT64_MAX, 1, "none"},
    };
    for (const Case& c : cases) {
        const std::optional<uint32_t> money = MoneyFor(c.gold, c.ratio);
        EXPECT_EQ(money ? MoneyText(*money) : "none", c.money) << c.gold << " at " << c.ratio;
    }
}

TEST(ShopRules, TheKeypadNeverSaysMoreThanCanBeMoved) {
    const auto type = [](std::string_view keys, uint64_t most) {
        std::string digits;
        for (const char key : keys) digits = AfterKey(digits, key, most);
        return digits;
    };
    // A leading zero is dropped, so 0, 1, 0, 0 reads 100. Going past the limit gives the limit
    // itself.
    EXPECT_EQ(type("0100", 500), "100");
    EXPECT_EQ(type("999", 500), "500");
    // X takes the last digit away and does nothing on an empty text; the letter O clears it.
    EXPECT_EQ(type("X12X", 500), "1");
    EXPECT_EQ(type("12O", 500), "");
    EXPECT_EQ(type("999999999999999999999", UINT64_MAX), "18446744073709551615");

    // The room left in the safe, 1000 - 800, is less than the gold in hand. An overfull safe gives
    // 0 and does not wrap round.
    EXPECT_EQ(MostToDeposit({.gold = 900, .safe_gold_num = 800}, 1000), 200u);
    EXPECT_EQ(MostToDeposit({.gold = 900, .safe_gold_num = 1001}, 1000), 0u);
}

TEST(ShopRules, AnInvitationCodeIsEightDigitsOfSomebodyElse) {
    EXPECT_EQ(ParseInviteCode("12345678", 87654321), 12345678u);
    // The second argument is the player's own code. "-1234567" and " 1234567" have eight
    // characters but not eight digits.
    for (const char* text : {"1234567", "123456789", "87654321", "1234567x", "-1234567", " 1234567"})
        EXPECT_FALSE(ParseInviteCode(text, 87654321)) << text;
    EXPECT_EQ(Progress(3, 0), 0);
}

TEST(ShopRules, FiguresAreWrittenAsAdvertised) {
    EXPECT_EQ(PercentText(0.5f), "50%");
    EXPECT_EQ(PercentText(1.5f), "150%");
    // 0.29f is stored slightly below 0.29, so cutting off the fraction would give 28%.
    EXPECT_EQ(PercentText(0.29f), "29%");
    EXPECT_EQ(CooldownText(3725), "01:02:05");
    EXPECT_EQ(PriceText(g_order{.need_res_type = "$", .need_res_num = 0.99f}), "$0.99");

    const DateTime when{.year = 2024, .month = 3, .day = 7, .hour = 9, .minute = 5};
    EXPECT_EQ(ShortDateTime(when), "2024/3/7   9:05");
    EXPECT_EQ(PaddedDateTime(when), "2024/03/07   09:05");
}

constexpr Pixel kPen{255, 255, 255, 0}, kSilver{200, 200, 200, 255};

TEST(ScratchLayer, CountsEachPixelOnceAndOnlyIfItChanges) {
    Bitmap coating({100, 100}, kSilver);
    // One pixel already has the pen's colour and must not be counted as changed.
    coating.At(50, 50) = kPen;
    ScratchLayer layer(coating, kPen);

    layer.MarkPixelsToColour({50, 50}, 20);
    // A reach of 20 to each side makes a square of 41 x 41 pixels, less the one that was already
    // clear.
    EXPECT_EQ(layer.ChangedCount(), 41 * 41 - 1);
    layer.TakeChanges();
    layer.MarkPixelsToColour({50, 50}, 20);
    EXPECT_FALSE(layer.TakeChanges());

    // The square runs past the top right corner. Columns 95 to 99 and rows 0 to 4 remain, which is
    // 5 x 5.
    layer.MarkPixelsToColour({100, -1}, 5);
    EXPECT_EQ(layer.ChangedCount(), 41 * 41 - 1 + 5 * 5);
    // Taking the changes empties the patch but not the count, so this patch holds the corner
    // alone.
    const auto patch = layer.TakeChanges();
    EXPECT_EQ(patch->corner, glm::ivec2(95, 0));
    EXPECT_EQ(patch->pixels.pixels, Bitmap({5, 5}, kPen).pixels);
}

TEST(ScratchLayer, AStrokeCoversWhatItsStampsWould) {
    const Bitmap coating({80, 60}, kSilver);
    ScratchLayer stroke(coating, kPen), stamps(coating, kPen);
    stroke.ColourBetween({42, 1}, {2, 31}, 4);
    // The stroke goes 40 left and 30 down, a length of 50, so 51 stamps stand one pixel apart.
    // Step 1 lands on (206 / 5, 8 / 5), which is (41, 1).
    for (int step = 0; step <= 50; ++step)
        stamps.MarkPixelsToColour({(42 * 5 - step * 4) / 5, (5 + step * 3) / 5}, 4);
    EXPECT_EQ(stroke.Pixels().pixels, stamps.Pixels().pixels);
}

}  // namespace
}  // namespace cardhall::shop

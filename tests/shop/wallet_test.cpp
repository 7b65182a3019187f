/*
 * Moves gold out through withdrawals and in and out of the safe, and checks the bag's items. What
 * is typed is limited as it is typed, and the tests compare the field, the submit button and the
 * exact bytes of the request. Answers and pushes can arrive while a panel is open, and the panel
 * must follow them without being reopened. The exchange rate is set on the server before the panel
 * asks for it.
 */
#include "standin/shop/wallet.h"

#include "net/local_player.h"
#include "tests/shop/shop_journey.h"

namespace cardhall {
namespace {

using Wallet = ShopJourney;

TEST_F(Wallet, AWithdrawalSendsWhatItShowsAndOnlyOnce) {
    server().Get<standin::Wallet>().Rate.player_ratio = 1000;
    Press({"UIMain/withdrawBtn", "withdrawToggle"});
    EXPECT_EQ(TextOf("amountDescText"), "1,000 = 1$");

    Retype("amountInput", "20001");
    // More than the player owns is lowered to the balance of 20000.
    EXPECT_EQ(TextOf("amountInput/Text"), "20000");
    EXPECT_FALSE(IsEnabled("submitBtn"));
    Retype("accountInput", "a@b");
    EXPECT_TRUE(IsEnabled("submitBtn"));
    Retype("amountInput", "999");
    // 999 is below the rate of 1000, so nothing would be received and it cannot be submitted.
    EXPECT_EQ(TextOf("receivedText"), "0");
    EXPECT_FALSE(IsEnabled("submitBtn"));

    Retype("amountInput", "1150");
    EXPECT_EQ(TextOf("receivedText"), "1.15");
    Press({"submitBtn"});
    // Gold takes eight bytes, lowest first: 1150 is 0x047E. Then come the money in hundredths, 115
    // or 0x73, in four bytes, the account's length and its text.
    EXPECT_THAT(Sent(Ask::exchange_money),
                ElementsAre(Hex("7E 04 00 00 00 00 00 00 73 00 00 00 03 61 40 62")));
    // The button is off again after sending, so a second press cannot repeat the withdrawal.
    EXPECT_FALSE(IsEnabled("submitBtn"));
    ExpectBalances(18850, 120);
}

TEST_F(Wallet, AnAccountInHindiCanBeTypedOnlyAsFarAsItCanBeSent) {
    server().Get<standin::Wallet>().Rate.player_ratio = 1000;
    Press({"UIMain/withdrawBtn", "withdrawToggle"});
    Retype("amountInput", "1000");
    std::string account, sent = "E8 03 00 00 00 00 00 00 64 00 00 00 3F";
    // This letter takes three bytes in UTF-8, so thirty of them make 90 bytes.
    for (int letter = 0; letter < 30; ++letter) account += "क";
    Retype("accountInput", account);
    // The limit is 63 bytes, which is 21 whole letters. Counting letters instead would let all
    // thirty in.
    EXPECT_EQ(At("accountInput").Get<InputField>()->GetText(), account.substr(0, 63));
    EXPECT_TRUE(IsEnabled("submitBtn"));

    Press({"submitBtn"});
    for (int letter = 0; letter < 21; ++letter) sent += " E0 A4 95";
    EXPECT_THAT(Sent(Ask::exchange_money), ElementsAre(Hex(sent)));
}

TEST_F(Wallet, NothingCanBeWithdrawnBeforeTheRateHasCome) {
    server().Faults.HoldFrames = {Ask::get_exchange_info};
    Press({"UIMain/withdrawBtn"});
    // The fields are filled while the rate is still held back, so that only the rate is missing.
    At("withdrawToggle").Get<Toggle>()->SetOn(true);
    At("accountInput").Get<InputField>()->SetText("a@b");
    At("amountInput").Get<InputField>()->SetText("15000");
    Settle();
    EXPECT_FALSE(IsEnabled("submitBtn"));

    server().ReleaseHeld();
    Settle();
    // The rate's arrival alone must switch the button on, with nothing typed again.
    EXPECT_TRUE(IsEnabled("submitBtn"));
    EXPECT_EQ(Spinners(), 0);
}

TEST_F(Wallet, TheHistoryKeepsUpdatesOfRowsOutOfView) {
    player().SetGold(120000);
    Press({"UIMain/withdrawBtn", "withdrawToggle"});
    for (int order = 0; order < 12; ++order) {
        // The first withdrawal goes to an account that does not exist. The newest is listed first,
        // so this one ends up last, in row 11.
        Retype("accountInput", order == 0 ? "nobody" : "a@b");
        Retype("amountInput", "10000");
        Press({"submitBtn"});
    }
    Press({"listToggle"});
    EXPECT_EQ(TextOf("grid/0/status"), "Processing");
    // The test needs row 11 to be out of view while its state changes.
    ASSERT_FALSE(Sees("grid/11"));

    Step(2 * standin::Wallet::kSecondsPerStep);
    EXPECT_EQ(TextOf("grid/0/status"), "Success");
    At("grid").Get<ScrollView>()->ScrollToEnd();
    EXPECT_EQ(TextOf("grid/11/status"), "Failed");
    Press({"grid/11/failedBtn"});
    EXPECT_THAT(TextOf("UIMessage/_content"), testing::StartsWith("No such account"));
    // Twelve withdrawals of 10000 use up all the gold, and the failed one comes back.
    ExpectBalances(10000, 120);
}

TEST_F(Wallet, GoldGoesIntoTheSafeAndBack) {
    Press({"SafeBtn", "UISafe/InputBtn", "UISafe/1", "UISafe/5", "UISafe/0", "UISafe/0", "UISafe/InputBtn"});
    // The first press with nothing typed sent no request. 1500 is 0x05DC.
    EXPECT_THAT(Sent(Ask::save_gold), ElementsAre(Hex("DC 05 00 00 00 00 00 00")));
    EXPECT_EQ(TextOf("CurrentLabel"), "18,500");
    EXPECT_EQ(TextOf("SafeLabel"), "1,500");
    EXPECT_EQ(TextOf("InputLabel"), "");

    Press({"UISafe/7", "OutputToggle", "UISafe/9", "UISafe/9", "UISafe/9", "UISafe/9"});
    // Four nines are more than the safe holds, so the figure stops at 1,500.
    EXPECT_EQ(TextOf("InputLabel"), "1,500");
    Press({"UISafe/X", "OutputBtn"});
    // X leaves 150 of the 1,500, and 1500 - 150 stay in the safe.
    EXPECT_EQ(player().State.safe_gold_num, 1350u);

    Click("CloseBg", {0.02f, 0.5f});
    EXPECT_FALSE(Sees("UISafe"));
    ExpectBalances(18650, 120);
}

TEST_F(Wallet, AnOverfullSafeTakesNothing) {
    player().Push(Push::safe_gold_update, cs_com_uint64_double{.value1 = 20000, .value2 = 100000001});
    Press({"SafeBtn", "UISafe/5", "UISafe/InputBtn"});
    // There is no room left, so a typed 5 becomes 0 and the press sends nothing.
    EXPECT_EQ(TextOf("InputLabel"), "0");
    EXPECT_THAT(Sent(Ask::save_gold), IsEmpty());
}

TEST_F(Wallet, TheBagOffersOnlyWhatCanBeUsed) {
    // Worked out now, while the tokens are still the last item; the lines below add others.
    const std::string tokens = fmt::format("Bags/{}/Filled", player().State.items.back().guid);
    player().AddItem(2, 1);
    player().Push(Push::item_add, cs_pt_item{.guid = 900, .item_id = 99, .item_num = 1});
    Press({"UIMain/BagBtn"});
    EXPECT_EQ(TextOf("Detail/Name"), "Royal Emoji");
    EXPECT_FALSE(Sees("UseBtn") || Sees("Bags/900"));

    Press({tokens});
    player().AddItem(6, 4);
    Settle();
    // The four new tokens join the three in the same slot, which stays chosen.
    EXPECT_EQ(TextOf("Detail/Count"), "You have: 7");
    EXPECT_EQ(TextOf(tokens + "/Count"), "7");
    EXPECT_TRUE(Sees(tokens + "/Choose"));
    ExpectBalances(20000, 120);
    Press({"UseBtn"});
    EXPECT_TRUE(Sees("UIShop/Recharge1") && !Sees("UIBag"));
}

TEST_F(Wallet, AnItemThatArrivesInTheOpenBagExpiresThere) {
    // Goes through a copy, because taking an item changes the list being walked.
    for (const cs_pt_item& item : std::vector(player().State.items))
        player().TakeItem(item.guid, item.item_num);
    Press({"UIMain/BagBtn"});
    EXPECT_TRUE(Sees("UIBag/Empty") && !Sees("UIBag/Detail"));

    const cs_com_timer brief{.ts = server().Clock.Stamp(), .dur = 8};
    player().Push(Push::item_add, cs_pt_item{.guid = 900, .item_id = 3, .item_num = 1, .timer = brief});
    player().AddItem(4, 1);
    // One second before the item's 8 seconds are over it is still shown.
    Step(7);
    EXPECT_EQ(TextOf("Detail/Name"), "Lucky Card");
    Step(6);
    EXPECT_FALSE(Sees("Bags/900"));
    EXPECT_THAT(Me().Ps.items, SizeIs(1));
    // The choice moves on to the remaining item, which has no timer.
    EXPECT_EQ(TextOf("DetailTime"), "No time limit");
}

}  // namespace
}  // namespace cardhall

/*
 * Buys goods, products and phone recharges in the shop while the simulated server drops, holds or
 * cuts the traffic between the steps. A product passes from the order to the payment sheet, and
 * the receipt then goes to the server for verification. The tests break this chain at different
 * points and check that a paid product is credited exactly once and an unpaid one not at all.
 * Base-class helpers click, count requests and compare balances.
 */
#include "net/net_login_manager.h"
#include "standin/shop/wallet.h"
#include "tests/shop/shop_journey.h"

namespace cardhall {
namespace {

class Shop : public ShopJourney {
protected:
    // The shop is already open when a test's body begins.
    Shop() { Press({"UIMain/ShopBtn"}); }

    // Ordering and paying are apart so that a test can cancel, go offline or close the shop while
    // the payment sheet is up.
    void Order() { Press({"Product1/OrderBtn", "Detail/OkBtn"}); }
    void Pay() { Press({"SimulatedSheet/ConfirmBtn"}); }
};

TEST_F(Shop, SellsWhatTheBalanceJustCoversAndNoMore) {
    Press({"MoneyToggle", "Good3/StoneBtn"});
    EXPECT_EQ(TextOf("Detail/Name"), "12,000");
    Press({"Detail/OkBtn", "Good1/StoneBtn", "Detail/OkBtn"});
    // The two goods cost 100 and 20 diamonds, which is all of the 120, and bring 12000 and 2000
    // gold.
    ExpectBalances(34000, 0);

    player().AddResource(2, 9);
    Press({"ItemToggle", "Good11/StoneBtn", "Detail/OkBtn"});
    DismissTip("money_is_too_less");
    // The refused good is missing here, so the client turned it down without asking the server.
    EXPECT_THAT(Sent(Ask::shopping), ElementsAre(Hex("03"), Hex("01")));

    Press({"UIShop/ReturnBtn"});
    EXPECT_TRUE(Sees("UIMain") && !Sees("UIShop"));
}

TEST_F(Shop, AnAbandonedProductIsNotOrderedWithTheNextGood) {
    // The order gets no answer, so the product is still pending when the waiting screen and the
    // details are hidden by hand.
    server().Faults.DropRequests = {Ask::order_request};
    Order();
    UIManager::Instance().ForceHideConnection();
    At("UIShop/Detail").Hide();
    server().Faults.DropRequests.clear();

    Press({"MoneyToggle", "Good1/StoneBtn", "Detail/OkBtn"});
    // Both kinds are confirmed with the same button, so a product left over from before would be
    // ordered here.
    EXPECT_THAT(Sent(Ask::order_request), IsEmpty());
    ExpectBalances(22000, 100);
}

TEST_F(Shop, LateRechargeGoodsStayOutOfAnotherTab) {
    server().Faults.HoldFrames = {Ask::get_rummy_mall};
    Press({"mobileToggle"});
    EXPECT_FALSE(Sees("Product1"));
    // The tab changes while the answer is still held back. When it comes, it belongs to a tab no
    // longer shown.
    At("MoneyToggle").Get<Toggle>()->SetOn(true);
    server().ReleaseHeld();
    Settle();
    EXPECT_TRUE(Sees("Good1") && !Sees("Recharge1"));
}

TEST_F(Shop, TheStoreIsToldTheProductsAndOnlyPaymentsAreVerified) {
    Order();
    EXPECT_TRUE(NetLoginManager::Instance().DontDisConn);
    Press({"SimulatedSheet/CancelBtn"});
    Order();
    Press({"SimulatedSheet/FailBtn"});
    EXPECT_THAT(Sent(Ask::order_verify), IsEmpty());

    // Only the first purchase is doubled.
    for (const uint64_t diamonds : {220, 270}) {
        // The product is worth 50 diamonds. The first purchase gives 100, from 120 to 220, and the
        // second 50, to 270.
        Order();
        Pay();
        ExpectBalances(20000, diamonds);
    }
    EXPECT_FALSE(Logged("simulated-purchase"));
    // The host first hears the list of products and last the one being bought.
    EXPECT_THAT(platform().hostCalls.front().argument,
                testing::StartsWith(R"({"IDS":["diamonds_50","diamonds_110")"));
    EXPECT_EQ(platform().hostCalls.back().argument, "diamonds_50");
}

TEST_F(Shop, ARefusedReceiptIsReportedAndDropped) {
    Order();
    Press({"SimulatedSheet/CancelBtn"});
    // The host reports a success with a receipt that the server will not accept.
    platform().SendFromHost("GooglePay2", "Success", "forged");
    Settle();
    DismissTip("order_failed");

    steps::CutAndRelogin(*this);
    Settle();
    // A refused receipt is not kept, so logging in again does not send it a second time.
    EXPECT_THAT(Sent(Ask::order_verify), SizeIs(1));
    ExpectBalances(20000, 120);
}

TEST_F(Shop, ASecondPurchaseDoesNotDisplaceAnUnansweredOne) {
    // Both receipts go unanswered, so the client has to keep two at once and send both after the
    // login.
    server().Faults.DropRequests = {Ask::order_verify};
    for (int purchase = 0; purchase < 2; ++purchase) {
        Order();
        Pay();
        UIManager::Instance().ForceHideConnection();
    }
    server().Faults.DropRequests.clear();
    steps::CutAndRelogin(*this);
    Step(1);
    // The doubled first purchase and the plain second one add 100 + 50 to 120.
    ExpectBalances(20000, 270);
}

TEST_F(Shop, APurchaseSurvivesTheShopsClosing) {
    Order();
    // The main panel is opened first, then the shop closes under the payment sheet. The receipt
    // must be handled without the shop.
    UIManager::Instance().OpenPanel(UIManager::UIMain);
    UIManager::Instance().ClosePanel(UIManager::UIShop);
    Pay();
    ExpectBalances(20000, 220);
}

TEST_F(Shop, APaymentMadeWhileOfflineIsVerifiedAfterTheRelogin) {
    Order();
    // Connections are stalled before the link is cut, or the client could be back online before
    // the payment is made.
    server().Faults.StallConnections = true;
    server().CutLinks();
    Pay();
    server().Faults.StallConnections = false;
    Until("the diamonds", [&] { return player().State.diamond != 120; });
    Settle();
    ExpectBalances(20000, 220);
}

// The frames of a purchase: order, order id, receipt, diamonds, verdict. The shop may close before the
// payment.
class CutPurchase : public Shop, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(CutPurchase, IsCreditedOnceIfItWasPaid) {
    const auto [frames, closesShop] = GetParam();
    Press({"Product1/OrderBtn"});
    // Set only after the details are open, so that the count starts with the order itself.
    server().Faults.CutAfterFrames = frames;
    Press({"Detail/OkBtn"});
    const bool paid = Sees("SimulatedSheet");
    // A cut after the first frame loses the order id, and without it no payment sheet opens.
    EXPECT_EQ(paid, frames > 1);
    if (closesShop) {
        UIManager::Instance().OpenPanel(UIManager::UIMain);
        UIManager::Instance().ClosePanel(UIManager::UIShop);
    }
    if (paid) Pay();

    Step(5);
    // The cut must really have happened, or the checks below would prove nothing about it.
    ASSERT_FALSE(server().Faults.CutAfterFrames);
    const size_t verifications = Sent(Ask::order_verify).size();
    steps::CutAndRelogin(*this);
    Settle();
    ExpectBalances(20000, paid ? 220 : 120);
    // Nothing may be left to verify at a second login, whichever frame was lost.
    EXPECT_THAT(Sent(Ask::order_verify), SizeIs(verifications));
    EXPECT_EQ(Spinners(), 0);
}

// Range stops before 6, so cuts after frames 1 to 5 are each tried with the shop open and closed:
// ten runs.
INSTANTIATE_TEST_SUITE_P(AfterFrame, CutPurchase, testing::Combine(testing::Range(1, 6), testing::Bool()));

TEST_F(Shop, ARechargeIsPaidRecordedAndRefundedWhenItFails) {
    Press({"mobileToggle", "Recharge1/MobileBtn"});
    Retype("phoneInput", "98765-4321");
    Press({"okBtn"});
    DismissTip("phone_number_error_tip");

    Retype("phoneInput", "987654321099");
    Press({"okBtn"});
    DismissTip("record_duihuang_success");
    // The twelve digits typed are cut to ten. The body has the recharge's number, the length 0A
    // and the digits in ASCII.
    EXPECT_THAT(Sent(Ask::exchange_phone_bill).at(0),
                testing::ElementsAreArray(Hex("01 0A 39 38 37 36 35 34 33 32 31 30")));
    Press({"Recharge2/MobileBtn"});
    Retype("phoneInput", "1234567890");
    Press({"okBtn", "UITipPanel/CancelBtn", "recordToggle"});
    ExpectBalances(17000, 120);
    EXPECT_EQ(TextOf("recordListObj/Content/money"), "1,000+1");
    EXPECT_EQ(TextOf("recordListObj/Content/state"), "Processing");

    // Both recharges are settled by now: the first is done and the second failed.
    Step(2 * standin::Wallet::kSecondsPerStep);
    Press({"MoneyToggle", "recordToggle"});
    const Node& rows = At("recordListObj/Content");
    ASSERT_EQ(rows.ChildCount(), 2);
    EXPECT_EQ(rows.Child(0)->Require<Text>("state").GetText(), "Done");
    EXPECT_EQ(rows.Child(1)->Require<Text>("state").GetText(), "Failed");
    // The failed recharge gives its 2000 gold back, from 17000 to 19000.
    ExpectBalances(19000, 120);
}

TEST_F(Shop, HidesItsRechargeTabsWhenTheServerSaysSo) {
    // The push reaches an open shop, and the tabs must still be hidden when it is opened again
    // from the activity panel.
    player().Push(Push::update_phone_bill_state, cs_com_bool{.b = false});
    Press({"UIShop/ReturnBtn", "UIMain/ActiveBtn"});
    EXPECT_EQ(TextOf("UIActivity/Desc"), "Get 100% extra on your first purchase!");
    ExpectBalances(20000, 120);
    Press({"LookBtn"});
    EXPECT_TRUE(Sees("Product1") && !Sees("UIActivity"));
    EXPECT_FALSE(Sees("mobileToggle") || Sees("recordToggle"));
}

}  // namespace
}  // namespace cardhall

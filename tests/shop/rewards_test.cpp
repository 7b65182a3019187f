/*
 * Collects the rewards for mail, tasks, signing in, invitations, sharing and videos through the
 * lobby's panels. The tests press a reward's button again, or lose the connection, and then count
 * the requests and compare the balances, so that a double payment or a needless request shows up.
 * Changes made on the server's side reach the client by a push, or by a new login where a test
 * replaces login data. There is no state beyond the base fixture's.
 */
#include "core/game_define.h"
#include "standin/shop/invitations.h"
#include "tests/shop/shop_journey.h"

namespace cardhall {
namespace {

using Rewards = ShopJourney;

std::string MailButton(const cs_pt_mail& mail) {
    // Rows are named by the mail's guid, so the path holds wherever the row stands in the list.
    return fmt::format("Grid/{}/Button", mail.guid);
}

TEST_F(Rewards, AMailCanBeDeletedOnceItsRewardIsTaken) {
    const std::string welcome = MailButton(player().State.mails.front());
    Press({"UIMain/MailBtn", welcome});
    EXPECT_EQ(TextOf("Detail/Title"), "[A gift to welcome you]");
    EXPECT_EQ(TextOf("RewardParent/Count"), "2000");
    EXPECT_FALSE(IsEnabled("DeleteBtn"));

    Press({"GetRewardBtn"});
    DismissTip("task_reward_get_success");
    ExpectBalances(22000, 120);
    EXPECT_EQ(SpriteOf(welcome), "rewards/noreadBtn");

    Press({welcome});
    EXPECT_FALSE(Sees("GetRewardBtn"));
    Press({"DeleteBtn", "UIMessage/_okBtn"});
    EXPECT_TRUE(Sees("UIMail/Empty") && !Sees("UIMail/Detail"));
    // The mail was opened twice, but the second time its reward was already taken and nothing more
    // was sent.
    EXPECT_THAT(Sent(Ask::read_mail), SizeIs(1));
}

TEST_F(Rewards, AllMailIsReadAndClearedOnlyAfterAnOk) {
    Press({"UIMain/MailBtn"});
    // The mail arrives while the panel is open and must appear without reopening it.
    player().SendMail(
        E_g_mail_type::level, "", "level_reward_big_card",
        {.res_list = {{.type = 0, .num = 1}, {.type = 2, .num = 5}}, .item_list = {{.id = 99, .num = 1}}});
    Press({MailButton(player().State.mails.back())});
    EXPECT_EQ(TextOf("Detail/Title"), LocalText("level_up_mail_title"));
    EXPECT_EQ(TextOf("Letter/Words"), "1 Big Win Card");
    // Three entries were sent, two resources and item 99, but only two are drawn.
    EXPECT_EQ(At("RewardParent").ChildCount(), 2);

    // Reading all is cancelled here, so the confirmed deletion finds nothing that has been read
    // and both mails stay.
    Press({"CloseDetailBtn", "ReadAllBtn", "UIMessage/_cancelBtn", "DelAllReadBtn", "UIMessage/_okBtn"});
    EXPECT_THAT(player().State.mails, SizeIs(2));
    Press({"ReadAllBtn", "UIMessage/_okBtn", "DelAllReadBtn", "UIMessage/_okBtn"});
    EXPECT_TRUE(Sees("UIMail/Empty"));
    // The welcome mail pays 2000 gold and the second one 5 diamonds: 20000 + 2000 and 120 + 5.
    ExpectBalances(22000, 125);
}

TEST_F(Rewards, TasksOpenWhereMostIsDueAndFollowThePushes) {
    using enum E_g_task;
    for (const auto task : {tp_first_win, poker_first_win, poker_straight}) player().AdvanceTask(task);
    Press({"UIMain/TaskBtn"});
    // Two poker tasks are due against one of the other game, so the panel opens on poker.
    EXPECT_EQ(TextOf("pokerText"), "2");
    EXPECT_FALSE(Sees("rummyText") || IsEnabled("List/8/GetBtn"));

    Press({"List/10/GetBtn", "UITipByImage/OkBtn"});
    // The body is the task's number in one byte, 0A for task 10.
    EXPECT_THAT(Sent(Ask::get_task_reward), ElementsAre(Hex("0A")));
    EXPECT_TRUE(Sees("List/10/Getted") && !Sees("List/10/GetBtn"));
    EXPECT_EQ(TextOf("pokerText"), "1");
    ExpectBalances(20000, 145);

    player().AdvanceTask(rummy_first_win);
    player().Push(Push::task_add, cs_pt_task{.type = 8, .count = 1});
    // Task 99 must not gain a row, so the list below has exactly four.
    player().Push(Push::task_update, cs_pt_task{.type = 99});
    Settle();
    EXPECT_EQ(TextOf("rummyText"), "1");
    EXPECT_EQ(TextOf("List/8/Progress"), "[1/2]");
    EXPECT_EQ(At("UITask/List/Content").ChildCount(), 4);
}

TEST_F(Rewards, SigningInPaysOnceADay) {
    // The second day is pressed first and must do nothing, as only the first can be signed yet.
    Press({"UIFreeSign", "Items/2", "Items/1"});
    EXPECT_EQ(TextOf("SignResult/Count"), "1000");
    Press({"SignResult/OkBtn", "Items/1"});
    EXPECT_TRUE(Sees("Items/1/Shark") && !Sees("Items/2/Shark"));
    EXPECT_FALSE(IsEnabled("SignBtn"));

    // One day is 86400 seconds. The open panel must notice the new day by itself.
    server().Clock.Set(server().Clock.Now() + 86400);
    Press({"SignBtn"});
    EXPECT_TRUE(Sees("Items/2/Shark") && !Sees("SignResult"));
    // Four presses could have signed, but those on a day not yet due or already signed sent
    // nothing.
    EXPECT_THAT(Sent(Ask::sign), SizeIs(2));

    // Two days on, one day has been missed, so the row of days starts again at the first.
    server().Clock.Set(server().Clock.Now() + 2 * 86400);
    Settle();
    EXPECT_TRUE(Sees("Items/1/Today") && !Sees("Items/1/Shark"));
    Press({"UISignin/ReturnBtn"});
    // The first day pays 1000 and the second 1500.
    ExpectBalances(22500, 120);
}

TEST_F(Rewards, AnInvitationCodeIsCheckedAndEnteredOnce) {
    Press({"UIFreeShare", "InputBtn", "InputTip/OkBtn"});
    EXPECT_FALSE(Sees("ShareFaceBtn"));
    DismissTip("invitation_code_not_is_empty");

    // In order: the player's own code, a code nobody has, and a good one.
    const std::pair<std::string, const char*> attempts[] = {
        {TextOf("InvideCode"), "invitation_code_input_error"},
        {"11111111", "invitation_code_is_invalid"},
        {"12345678", "invitation_code_is_right"},
    };
    for (const auto& [code, tip] : attempts) {
        Retype("InputField", code);
        Press({"InputTip/OkBtn"});
        DismissTip(tip);
    }
    // The player's own code is refused without asking the server, so two requests remain. Codes
    // travel as four bytes, lowest first: 11111111 is 0xA98AC7, sent as C7 8A A9 00.
    EXPECT_THAT(Sent(Ask::input_invite_code), ElementsAre(Hex("C7 8A A9 00"), Hex("4E 61 BC 00")));
    EXPECT_EQ(TextOf("OtherCode"), "12345678");
    Press({"InputBtn"});
    EXPECT_FALSE(Sees("InputTip"));
    ExpectBalances(20000, 140);
}

TEST_F(Rewards, OnlyAReachedMilestoneCanBeClaimed) {
    Press({"UIFreeShare"});
    for (int friends = 0; friends < 2; ++friends) server().Get<standin::Invitations>().CountFriend(player());
    Settle();
    EXPECT_EQ(TextOf("Milestone1/CurNum"), "2");
    // The two friends fill the first milestone and count nothing towards the second.
    EXPECT_EQ(TextOf("Milestone2/CurNum"), "0");

    // The unreached milestone is pressed first and the reached one is pressed again later, yet one
    // request for milestone 1 is all that may go out.
    Press({"Milestone2", "Milestone1"});
    DismissTip("task_reward_get_success");
    Press({"Milestone1"});
    EXPECT_THAT(Sent(Ask::get_invite_reward), ElementsAre(Hex("01")));
    EXPECT_TRUE(Sees("Milestone1/Getted"));
    ExpectBalances(25000, 120);
}

TEST_F(Rewards, ThePartnerPageMustBeOnTheWeb) {
    for (const char* address : {"file:///etc/passwd", "https://partner.example/"}) {
        player().State.invite_info.url = address;
        // The address is changed on the server only, and the client learns it by logging in again.
        steps::CutAndRelogin(*this);
        Press({"UIFreeShare", "PartnerToggle", "PartnerBtn"});
    }
    EXPECT_THAT(platform().urlsOpened, ElementsAre("https://partner.example/"));
}

TEST_F(Rewards, AShareIsPaidOnceEvenIfTheConnectionIsLost) {
    GameDefine::Instance().LoginType = cs_pt_login_type::facebook;
    Press({"UIFreeShare", "ShareFaceBtn", "SimulatedSheet/CancelBtn"});
    EXPECT_THAT(Sent(Ask::share), IsEmpty());

    // The share is confirmed, but its request is lost before the server can pay for it.
    server().Faults.DropRequests = {Ask::share};
    Press({"ShareFaceBtn", "SimulatedSheet/ConfirmBtn"});
    server().Faults.DropRequests.clear();
    steps::CutAndRelogin(*this);
    Press({"UIFreeShare", "ShareFaceBtn"});
    EXPECT_FALSE(Sees("SimulatedSheet"));
    // A dropped request is not counted, so this one was sent after the new login. The sheet does
    // not open again, as the share was already made.
    EXPECT_THAT(Sent(Ask::share), SizeIs(1));
    ExpectBalances(21000, 120);
}

TEST_F(Rewards, AVideoPaysAndThenCoolsDown) {
    Press({"UIFreeAds", "UITipByImage/OkBtn", "SimulatedSheet/ConfirmBtn", "UITipPanel/OkBtn"});
    EXPECT_GT(player().Gold(), 20000u);
    // The prize is not fixed, so the server's own figure is compared with the one on the screen.
    ExpectBalances(player().Gold(), 120);
    EXPECT_EQ(TextOf("adsCount"), "1 / 5");

    Step(2);
    // Two seconds into the cooldown between 50 and 59 seconds are left.
    EXPECT_THAT(TextOf("AdsTimeObj/surTime"), testing::StartsWith("00:00:5"));
    Press({"UIFreeAds"});
    EXPECT_FALSE(Sees("UITipByImage"));
    UntilGone("AdsTimeObj", 60);
    Press({"UIFreeAds"});
    EXPECT_TRUE(Sees("UITipByImage"));
}

}  // namespace
}  // namespace cardhall

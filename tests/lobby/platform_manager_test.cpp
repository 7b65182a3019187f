/*
 * Pushes single changes from the test server and checks the client's copy of the player state, the
 * timers and events that go with it, and the heartbeat that keeps the connection alive. Each push
 * is followed by a settling step, since the copy changes only once the frame has been handled. The
 * day and heartbeat tests move the clock to just before and just after a deadline, so their step
 * lengths belong together.
 */
#include "lobby/platform_manager.h"

#include "core/event_manager.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Push = cs_pt_push_type;

constexpr auto kHeartbeat = cs_pt_request_type::heartbeat;

class PlayerState : public LobbyJourney {
protected:
    void Deliver(Push child, const auto& body) {
        player().Push(child, body);
        Settle();
    }

    void Listen(SCEvent event) {
        EventManager::Subscribe(event, &owner, [this, event] { events.push_back(event); });
    }

    // A reference to the client's live state, so it shows every push without being read again.
    const cs_pt_player_state& ps = Me().Ps;
    Tracked owner;
    std::vector<SCEvent> events;
};

TEST_F(PlayerState, FollowsTheServersBooks) {
    player().AddGold(5);
    player().AddResource(2, 7);
    player().AddItem(3, 2);
    player().TakeItem(player().State.items.back().guid, 1);
    player().TakeItem(player().State.items.front().guid, 1);
    player().RecordRound(E_g_game_type::rummy, true, 100, 250);
    Settle();

    cs_pt_player_state expected = player().State;
    // This flag is taken from the client and so left out of the comparison; every other encoded
    // field has to match the server's.
    expected.is_first_login = ps.is_first_login;
    EXPECT_EQ(Encode(ps), Encode(expected));
}

TEST_F(PlayerState, ListsAreEditedOneEntryAtATime) {
    const uint32_t welcome = ps.mails.at(0).guid;
    for (const char* title : {"a", "b", "c"})
        Deliver(Push::mail_add, cs_pt_mail{.guid = 900, .title = title});
    // Three mails share guid 900. Each 900 in the list removes one of them, which leaves "a", and
    // 555 matches nothing and is skipped.
    Deliver(Push::mail_delete, cs_com_uint32_list{.values = {900, 555, 900}});
    // Of two updates for the same guid the first one stands, and an update for an unknown guid
    // adds no mail.
    Deliver(Push::mail_update, cs_pt_mails{.mails = {{.guid = welcome, .title = "first"},
                                                     {.guid = welcome, .title = "second"},
                                                     {.guid = 555}}});
    ASSERT_THAT(ps.mails, SizeIs(2));
    EXPECT_EQ(ps.mails[0].title, "first");
    EXPECT_EQ(ps.mails[1].title, "a");

    const size_t tasks = ps.task_list.size();
    // An update for an unknown type is dropped, while an add for a type already listed overwrites
    // that entry, so the size stays the same both times.
    Deliver(Push::task_update, cs_pt_task{.type = 77, .count = 1});
    Deliver(Push::task_add, cs_pt_task{.type = 1, .count = 4, .is_reward = true});
    EXPECT_THAT(ps.task_list, SizeIs(tasks));
    EXPECT_EQ(ps.task_list[0].count, 4);
    Deliver(Push::task_list_update, cs_com_bool{});
    // The task keeps its type, 1; its count and its reward flag are back at zero.
    EXPECT_EQ(Encode(ps.task_list[0]), (Bytes{1, 0, 0}));

    Listen(SCEvent::cs_pt_push_type_add_phone_bill);
    Listen(SCEvent::cs_pt_push_type_update_phone_bill);
    for (const char* number : {"1", "2"}) {
        // The first update finds no such entry and so adds it, with the add event; the second
        // changes it in place. Cut to 32 bits, this guid would be 0.
        Deliver(Push::update_phone_bill, cs_pt_phone_bill_info{.guid = 1ull << 40, .number = number});
    }
    ASSERT_THAT(ps.phone_bill_list, SizeIs(1));
    EXPECT_EQ(ps.phone_bill_list[0].number, "2");
    EXPECT_THAT(events, ElementsAre(SCEvent::cs_pt_push_type_add_phone_bill,
                                    SCEvent::cs_pt_push_type_update_phone_bill));
}

TEST_F(PlayerState, RewardPushesBringTheNextPrizeTheCooldownsAndATip) {
    // The timer starts now and runs for 60 seconds, so both cooldowns must have about 60 left.
    const cs_com_timer wait{.ts = server().Clock.Stamp(), .dur = 60};
    Deliver(Push::free_gua_gua_update, cs_pt_free_gua_gua{.timer = wait, .next_num = 4321});
    Deliver(Push::look_ad_update, wait);
    Deliver(Push::look_ad_reward, cs_com_resource{.type = 1, .num = 850});

    EXPECT_EQ(ps.free_gua_gua.next_num, 4321u);
    EXPECT_NEAR(PlatformManager::Instance().FreeGuaGuaTimer.remain(), 60, 1);
    EXPECT_NEAR(PlatformManager::Instance().AdsTimer.remain(), 60, 1);
    EXPECT_THAT(TextOf("UITipPanel/Content"), testing::HasSubstr("850"));
}

TEST_F(PlayerState, TheDayTurnsOnceAndBreaksTheStreakOfWhoDidNotSignIn) {
    Listen(SCEvent::cs_pt_push_type_daily_update);
    for (const bool signedIn : {true, false}) {
        // Began 100 seconds ago and lasts 103, so the day ends three seconds from now, well within
        // the eight stepped below.
        const cs_com_timer day{.ts = server().Clock.Stamp() - 100, .dur = 103};
        Deliver(Push::sign_times_update, cs_com_uint8{.value = 3});
        Deliver(Push::daily_update,
                cs_pt_daily{.timer = day, .is_sign = signedIn, .is_share = true, .free_gold_times = 2});
        // Drops the event raised by the push itself, so the one counted below comes from the turn
        // of the day.
        events.clear();

        Step(8);
        EXPECT_THAT(events, SizeIs(1));
        EXPECT_EQ(ps.continue_sign_times, signedIn ? 3 : 0);
        // The new day starts where the old one ended and lasts 86400 seconds. Signing in, sharing
        // and the gold count start again from nothing.
        EXPECT_EQ(Encode(ps.daily), Encode(cs_pt_daily{.timer = {.ts = day.ts + day.dur, .dur = 86400}}));
    }
}

using Heartbeat = LobbyJourney;

TEST_F(Heartbeat, GoesOutEveryFifteenSecondsAndSilenceEndsTheConnection) {
    steps::CutAndRelogin(*this);
    server().Received.clear();
    const int attempts = link().ConnectAttempts;
    // Heartbeats are due at 15 and 30 seconds, so 31 seconds hold exactly two.
    Step(31);
    EXPECT_THAT(server().Bodies(kHeartbeat), SizeIs(2));

    server().Faults.DropFrames = {kHeartbeat};
    // The last answer came at about 30 seconds. The beat at 45 is lost, and the connection is
    // given up when the next falls due at 60: not yet at 59.5, but by 60.5.
    Step(28.5);
    EXPECT_EQ(link().ConnectAttempts, attempts);
    Step(1);
    EXPECT_EQ(link().ConnectAttempts, attempts + 1);
    EXPECT_TRUE(Logged("check ping pong  eror"));

    // The first heartbeat after that login is lost as well.
    Step(15.5);
    EXPECT_EQ(link().ConnectAttempts, attempts + 2);
}

TEST_F(Heartbeat, TheServersOwnCountsAsAnAnswer) {
    server().Faults.DropFrames = {kHeartbeat};
    const int attempts = link().ConnectAttempts;
    // Six rounds make 60 seconds without an answer to the client's own heartbeats, longer than the
    // silence that ended the connection in the test above.
    for (int round = 0; round < 6; ++round) {
        Step(10);
        player().Push(Push::heartbeat);
    }
    EXPECT_EQ(link().ConnectAttempts, attempts);
}

}  // namespace
}  // namespace cardhall

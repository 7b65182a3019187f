/*
 * Walks through the lobby, its help page and its settings panel as a player would, by clicks,
 * drags and elapsed time, and checks what is on screen, stored or sent. The server's copy of the
 * player is changed first, then time is stepped so that the push arrives before the screen is
 * read. The lobby tests swap rummy's join for a recorder, so they can tell a request for a seat
 * from the seating itself. The settings tests go on to logout, where they check that neither a cut
 * link nor a stray push acts for a player who is gone.
 */
#include "net/games.h"
#include "net/local_player.h"
#include "net/net_login_manager.h"
#include "tables/local_text.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public LobbyJourney {
protected:
    // Rummy's joins are noted instead of sent.
    Lobby() {
        // UIHelp serves as rummy's panel here, so once the stored callback runs, a test can see
        // that the lobby gave way.
        RegisterGame(
            {E_g_game_type::rummy, UIManager::UIHelp, [this](uint8_t room, std::function<void()> joined) {
                 joins.push_back(room);
                 seat = std::move(joined);
             }});
    }

    // Leaves the lobby by way of the help page, so whatever is still selected afterwards has
    // outlived the closing of UIMain.
    void LeaveAndComeBack() {
        Click("HelpBtn");
        EXPECT_FALSE(Sees("UIMain"));
        Click("UIHelp/ReturnBtn");
    }

    std::vector<int> joins;
    std::function<void()> seat;
};

TEST_F(Lobby, ShowsThePlayerAndLocksRoomsAsTheGoldChanges) {
    EXPECT_EQ(TextOf("UserName"), player().Info().name);
    EXPECT_EQ(TextOf("UIMain/Money"), "20,000");
    EXPECT_EQ(At("RoomRect/Content").Child(0)->Name(), "Room20");
    EXPECT_EQ(TextOf("Room4/minMoney"), "50,000");
    EXPECT_TRUE(Sees("Room1/goBtn") && Sees("Room4/locked") && !Sees("Room4/goBtn"));

    // 250,000 is 2.5 lakh, hence "2.5L". It is above Room1's maximum and above the minimum of
    // Room4 and Room20, so the locks swap.
    player().SetGold(250000);
    Settle();
    EXPECT_EQ(TextOf("UIMain/Money"), "2.5L");
    EXPECT_TRUE(Sees("Room1/locked") && Sees("Room4/goBtn") && Sees("Room20/goBtn"));
}

TEST_F(Lobby, ARoomIsJoinedOnlyWithinItsLimitsAndNeverByADrag) {
    player().SetGold(250000);
    Settle();
    // With 250,000 gold, room 1 refuses for too much and room 7 for too little. Each tip is closed
    // before the next room is clicked.
    for (const auto& [room, tip] : {std::pair(1, "money_is_not_max_limit"), {7, "money_is_not_min_limit"}}) {
        steps::ClickRoom(*this, E_g_game_type::rummy, room);
        EXPECT_EQ(TextOf("UITipPanel/Content"), LocalText(tip));
        Click("UITipPanel/OkBtn");
    }
    // The drag starts on the room's own button. It must move the list and not count as a click;
    // the empty joins also cover the two refusals above.
    const float before = At("Room6").Position().x;
    Drag("Room6/goBtn", {120, 0});
    EXPECT_GT(At("Room6").Position().x, before);
    EXPECT_THAT(joins, IsEmpty());

    Step(2);
    steps::ClickRoom(*this, E_g_game_type::rummy, 4);
    EXPECT_THAT(joins, ElementsAre(4));
    EXPECT_TRUE(Sees("UIMain"));
    // Asking for a seat leaves the lobby open. Only the callback, run here by hand, opens the
    // game's panel.
    seat();
    EXPECT_TRUE(Sees("UIHelp") && !Sees("UIMain"));
}

TEST_F(Lobby, ANewBalanceLeavesTheRoomListWhereItWas) {
    Drag("RoomRect", {-300, 0});
    Step(2);
    // The comparison below is exact, so the position is read after two seconds, when the drag's
    // motion has had time to die out.
    const float before = At("Room4").Position().x;
    player().AddGold(1);
    Settle();
    EXPECT_EQ(At("Room4").Position().x, before);
}

TEST_F(Lobby, RemembersItsTab) {
    Click("PokerToggle");
    // A second click on the chosen tab must not deselect it.
    Click("PokerToggle");
    LeaveAndComeBack();
    EXPECT_EQ(SpriteOf("Room1/back"), "rooms/kuang_poker");
    EXPECT_TRUE(Sees("PokerToggle/Image_2") && !Sees("TpToggle/Image_2"));

    Click("moreGameBtn");
    EXPECT_TRUE(Sees("Room1/middle") && !Sees("PokerToggle"));
    Click("pokerGameBtn");
    EXPECT_EQ(SpriteOf("Room1/back"), "rooms/kuang_poker");

    // One tab survives leaving the lobby. Coming back to the second group keeps Dwcp, but the card
    // group then starts at tp and no longer at poker.
    Click("moreGameBtn");
    LeaveAndComeBack();
    EXPECT_TRUE(Sees("DwcpToggle/Image_2"));
    Click("pokerGameBtn");
    EXPECT_EQ(SpriteOf("Room1/back"), "rooms/kuang_tp");
}

TEST_F(Lobby, EachTabAndTheSwitchBetweenGroupsClickOnce) {
    const auto clicks = [this] {
        return std::ranges::count(platform().soundsPlayed, "main_click", &VirtualPlatform::PlayedSound::name);
    };
    const auto before = clicks();
    Click("PokerToggle");
    EXPECT_EQ(clicks(), before + 1);
    Click("moreGameBtn");
    Click("DwcpToggle");
    // One sound for each of the three clicks: switching the group also selects a tab, and that
    // selection must stay silent.
    EXPECT_EQ(clicks(), before + 3);
}

TEST_F(Lobby, BadgesAndFeatureButtonsFollowTheServer) {
    EXPECT_EQ(TextOf("MailCount"), "1");
    EXPECT_FALSE(Sees("TaskObj"));

    // One mail is there already, so eight more make 9, the highest number shown; the tenth, sent
    // further down, turns the badge into "N".
    for (int more = 0; more < 8; ++more) player().SendMail(E_g_mail_type::admin, "", "");
    player().AdvanceTask(E_g_task::tp_first_win);
    player().AdvanceTask(E_g_task::tp_pair);
    // Three tasks have moved by now, this one with a count of 9, yet the task badge shows 1: it
    // does not add up their counts.
    player().Push(cs_pt_push_type::task_add, cs_pt_task{.type = 99, .count = 9});
    Step(5.1);
    EXPECT_EQ(TextOf("MailCount"), "9");
    EXPECT_EQ(TextOf("TaskCount"), "1");

    player().SendMail(E_g_mail_type::admin, "", "");
    player().Push(cs_pt_push_type::update_exchange_state, cs_com_bool{.b = false});
    Step(5.1);
    EXPECT_EQ(TextOf("MailCount"), "N");
    EXPECT_TRUE(Sees("mobileBtn") && !Sees("withdrawBtn"));
}

TEST_F(Lobby, HelpShowsThePageOfItsTabAlone) {
    const std::pair<const char*, const char*> tabs[] = {
        {"rummyToggle", "rummyObj"}, {"pokerToggle", "pokerObj"},     {"abToggle", "abObj"},
        {"dwcpToggle", "dwcpObj"},   {"jeckPotToggle", "jeckpotObj"}, {"tpToggle", "tpObj"}};
    Click("HelpBtn");
    for (const auto& [tab, chosen] : tabs) {
        Click(tab);
        // Each of the six tabs is checked against all six pages, so a page left open by the
        // previous tab is caught.
        for (const auto& [other, page] : tabs) EXPECT_EQ(Sees(page), page == chosen) << tab << ", " << page;
    }
}

using SettingsPanel = LobbyJourney;

TEST_F(SettingsPanel, EachSwitchStoresItsOwnVolume) {
    // The keys do not follow the button names: gameMusic stores SoundVolume, and gameSound stores
    // GameMusic.
    const std::pair<std::string, const char*> switches[] = {
        {"backMusic", "MusicVolume"}, {"gameMusic", "SoundVolume"}, {"gameSound", "GameMusic"}};
    for (const auto& [name, key] : switches) {
        Click("SetBtn");
        Click(name + "Close");
        for (const auto& [other, otherKey] : switches) {
            // A key that was never written reads as the default 1, so only the switch just closed
            // may give 0. The loop opens it again at the end to keep this true for the next one.
            EXPECT_EQ(stage().preferences().GetInt(otherKey, 1), other == name ? 0 : 1) << name;
        }
        Click("UISetting/CloseBtn");

        Click("SetBtn");
        EXPECT_TRUE(Sees(name + "Close/On"));
        Click(name + "Open");
        Click("UISetting/CloseBtn");
    }
}

TEST_F(SettingsPanel, ChoosingALanguageRelabelsWhatIsOpen) {
    Click("SetBtn");
    Click("RelationFaceBtn");
    EXPECT_THAT(platform().urlsOpened, ElementsAre(GameDefine::Instance().socialPageUrl));

    Click("LanguageBtn");
    EXPECT_TRUE(Sees("Parent/2") && !Sees("Parent/1"));
    Click("LanguageBtn");
    EXPECT_FALSE(Sees("Parent/2"));

    Click("LanguageBtn");
    ClickWhenReady("Parent/2");
    EXPECT_EQ(stage().preferences().GetInt("Language"), 2);
    // LocalText is asked after the change and so gives the new language. Both the panel and the
    // lobby behind it must have followed.
    EXPECT_EQ(TextOf("UISetting/Title"), LocalText("set_text"));
    EXPECT_EQ(TextOf("LanugaeBtnText"), LocalText("language_india1"));
    EXPECT_EQ(TextOf("shopText"), LocalText("shop_name"));
    EXPECT_EQ(TextOf("Room20/idText"), LocalText("platform_main_friend_room_text"));
}

TEST_F(SettingsPanel, OffersNoLogoutAtATable) {
    Me().GameType = E_g_game_type::poker;
    Click("SetBtn");
    EXPECT_TRUE(Sees("LanguageBtn") && !Sees("LogoutBtn"));
}

TEST_F(SettingsPanel, AfterALogoutNothingReconnectsUntilTheNextLogin) {
    Click("SetBtn");
    Click("LogoutBtn");
    Step(1);
    server().CutLinks();
    // Counted after the cut, so a single attempt to reconnect in the next 20 seconds would show.
    const int attempts = link().ConnectAttempts;
    Step(20);
    EXPECT_EQ(link().ConnectAttempts, attempts);
    EXPECT_FALSE(Sees("UIMain"));

    Click("UILogin/TouristBtn");
    Until("UIMain");
    EXPECT_THAT(link().WebRequests.back().url, testing::EndsWith("/login"));
    steps::CutAndRelogin(*this);
    Step(1);
    EXPECT_EQ(server().Bodies(cs_pt_request_type::get_popup_notice).size(), 1u);
}

// Until the next login, nobody is logged in on the new connection, so nothing that it pushes is for us:
// here a Teen Patti table, and the refusal of a change of table, which would take the player to the lobby.
TEST_F(SettingsPanel, NothingPushedBeforeTheNextLoginLeavesTheLoginScreen) {
    Click("SetBtn");
    Click("LogoutBtn");
    Click("UILogin/FacebookBtn");
    ClickWhenReady("SimulatedSheet/CancelBtn");
    Step(0.5);
    TakeErrors();

    // Both frames begin with a two-byte length, high byte first, that leaves itself out: 51 for
    // these 53 bytes, and 3 for the five bytes of the second frame.
    Bytes emptyTable(53);
    std::ranges::copy(Bytes{0, 51, 3, 1}, emptyTable.begin());
    server().Inject(emptyTable);
    server().Inject(Bytes{0, 3, 3, 9, 8});
    Step(1);
    EXPECT_TRUE(Sees("UILogin/TouristBtn"));
    EXPECT_FALSE(Sees("UIMain") || Sees("UITipPanel"));

    Click("UILogin/TouristBtn");
    Until("UIMain");
    EXPECT_TRUE(NetLoginManager::Instance().LoginSuccess());
}

}  // namespace
}  // namespace cardhall

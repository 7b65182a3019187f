#include "core/number_format.h"
#include "games/wheel/dwcp_manager.h"
#include "games/wheel/ui_dwcp_help.h"
#include "standin/games/wheel/wheel_game.h"
#include "tests/protocol/hex.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/soak.h"
#include "tools/drive/wheel_steps.h"

namespace cardhall {
namespace {

using namespace steps::wheel;
using Request = cs_game_dwcp_request_type;
using testing::ElementsAre;
using testing::IsEmpty;

// With red frog as winner these cover each outcome: the same class pays 3x, the same animal 1.5x,
// the same colour 1x, and blue pig nothing.
constexpr uint8_t kRedFrog = 1, kRedSnake = 2, kBlueFrog = 5, kBluePig = 8;

// At the wheel of the first room (chips of 10, 50 and 100) with 20,000 gold, as a round's betting begins.
class Wheel : public LobbyJourney {
protected:
    Wheel() {
        player().SetGold(20'000);
        steps::EnterRoom(*this, E_g_game_type::dongwu_caipiao, 1);
        AwaitBetting(*this);
    }

    standin::WheelGame& game() { return server().Get<standin::WheelGame>(); }
    std::string Money() { return TextOf("UIDwcpPanel/Money"); }

    // The texts of that name, in drawing order.
    std::vector<std::string> Texts(std::string_view within, std::string_view name) {
        std::vector<std::string> texts;
        for (Node* node : VisibleNodes(within)) {
            // Empty texts are kept, so a place in the result stands for a tile. Each node of that
            // name must carry a Text.
            if (node->Name() == name) texts.push_back(node->Get<Text>()->GetText());
        }
        return texts;
    }

    void Confirm() {
        Click("UIDwcpPanel/OkBtn");
        Settle();
    }

    void AwaitSecondsLeft(int seconds) {
        Until("the countdown",
              [&] { return TextOf("TimeLabel") == fmt::format("<color=#ff0000>{}</color>", seconds); });
    }

    void PushInfo(cs_dwcp_status status, uint64_t round, uint8_t winner, uint32_t seconds,
                  std::vector<cs_dwcp_bet> bets = {}) {
        // The timer starts at the server's present time, so the client sees the full number of
        // seconds left.
        const cs_com_timer timer{.ts = server().Clock.Stamp(), .dur = seconds};
        const cs_dwcp_game next{.status = status, .round = round, .win_id = winner, .timer = timer};
        player().Push(cs_game_dwcp_push_type::room_info_update,
                      cs_dwcp_info{.bet_list = std::move(bets), .game = next});
        Settle();
    }

    auto TimesPlayed(std::string_view sound) {
        // The list is never cleared here, so the count covers all that has played since the test
        // began.
        return std::ranges::count(platform().soundsPlayed, sound, &VirtualPlatform::PlayedSound::name);
    }
};

TEST_F(Wheel, AWinPaysEachClassItsMultiple) {
    game().NextWinners = {kRedFrog};
    Stake(*this, 50, kBlueFrog);
    Stake(*this, 100, kRedFrog);
    Confirm();
    // The body starts with the number of bets, then gives each class with its amount, lowest byte
    // first: 0x64 is 100 and 0x32 is 50. The classes go out in ascending order although blue frog
    // was staked first.
    EXPECT_THAT(server().Bodies(Request::bet),
                ElementsAre(Hex("02     01 64 00 00 00 00 00 00 00 00 00 00 00"
                                "       05 32 00 00 00 00 00 00 00 00 00 00 00")));
    EXPECT_FALSE(IsEnabled("UIDwcpPanel/ReturnBtn"));

    // Only what has been added since goes out with the second OK.
    Stake(*this, 10, kRedFrog);
    Stake(*this, 10, kRedSnake);
    Stake(*this, 100, kBluePig);
    Confirm();
    EXPECT_THAT(Texts("RedParent", "valueLabel"), ElementsAre("+110", "+10", "", ""));
    // The two confirmations cost 150 and 120, so 20,000 becomes 19,730.
    EXPECT_EQ(Money(), "19,730");

    Until("Needle");
    EXPECT_FALSE(IsEnabled("Chip10"));
    Until("ResultAndHelp/Winner");
    // 110 * 3 + 10 * 1 + 50 * 1.5 = 415, and the 100 on blue pig is lost.
    EXPECT_EQ(TextOf("WinnerLabel"), "+415");
    EXPECT_THAT(Texts("WinParent", "win"), ElementsAre("+330", "+10", "", "", "+75", "", "", ""));
    EXPECT_EQ(SpriteOf("WinPrize/imgAnimal"), "dwcp/red_frog_1");
    EXPECT_EQ(Money(), "20,145");
    EXPECT_EQ(player().Gold(), 20'145u);

    Click("ResultAndHelp/CloseBtn");
    AwaitBetting(*this);
    EXPECT_EQ(TextOf("GameRoomID"), "Round 2");
    // Nothing has been staked in the new round, so the way out is open again.
    Click("UIDwcpPanel/ReturnBtn");
    Settle();
    EXPECT_TRUE(Sees("UIMain"));
    EXPECT_FALSE(game().SeatOf(player()));
}

TEST_F(Wheel, ALossShowsTheWinnerAndTheHistoryListsTheLatestRoundFirst) {
    game().NextWinners = {kBluePig, kRedFrog};
    Stake(*this, 100, kRedFrog);
    Confirm();
    Until("ResultAndHelp/Lose");
    EXPECT_EQ(SpriteOf("LosePrize/imgAnimal"), "dwcp/blue_pig_1");
    EXPECT_EQ(Money(), "19,900");

    Click("LoseCountinueBtn");
    AwaitBetting(*this);
    Stake(*this, 100, kRedFrog);
    Confirm();
    ClickWhenReady("ResultAndHelp/CloseBtn");
    ClickWhenReady("ListBtn");
    Settle();
    EXPECT_THAT(Texts("RecordObj", "title"), ElementsAre("Round 2", "Round 1"));
    EXPECT_THAT(Texts("RecordObj", "winNum"), ElementsAre("+300", "+0"));
    Click("closeBG", {0.05f, 0.5f});
    EXPECT_FALSE(Sees("RecordObj"));
}

TEST_F(Wheel, TheMoneyIsAlwaysTheGoldLessThePendingStakes) {
    Stake(*this, 100, kRedFrog);
    EXPECT_EQ(Money(), "19,900");

    // The server's gold changes under a pending stake of 100, which leaves 60 to spend: enough for
    // the chip of 50 but not for that of 100.
    player().SetGold(160);
    Settle();
    EXPECT_EQ(Money(), "60");
    EXPECT_FALSE(IsEnabled("Chip100"));
    EXPECT_TRUE(IsEnabled("Chip50"));

    // The chip of 100 is still the chosen one, so the click is refused and the tile stays empty.
    Click(SectorOf(*this, kRedSnake));
    EXPECT_TRUE(Sees("ErrorTip"));
    EXPECT_THAT(Texts("RedParent", "valueLabel"), ElementsAre("+100", "", "", ""));
    UntilGone("ErrorTip", 2);

    Click("InitBtn");
    EXPECT_EQ(Money(), "160");
    EXPECT_THAT(Texts("RedParent", "valueLabel"), ElementsAre("", "", "", ""));
    EXPECT_FALSE(IsEnabled("UIDwcpPanel/OkBtn"));

    // Room information takes the pending stakes off the tiles, and so gives them back.
    Stake(*this, 50, kRedFrog);
    PushInfo(cs_dwcp_status::bet, 1, 0, 10);
    EXPECT_EQ(Money(), "160");
}

TEST_F(Wheel, OkIsRefusedInTheLastSecondAndAfterIt) {
    // Without these pushes the client never learns of the next phase and has only its own
    // countdown to go by.
    server().Faults.DropFrames.insert(cs_game_dwcp_push_type::room_info_update);
    Stake(*this, 100, kRedFrog);
    AwaitSecondsLeft(1);
    Confirm();
    Step(2);
    Confirm();
    Click(SectorOf(*this, kRedFrog));

    EXPECT_THAT(server().Bodies(Request::bet), IsEmpty());
    EXPECT_EQ(TextOf("TimeLabel"), "");
    // The stake was never sent, so it is still pending and still taken off the money.
    EXPECT_EQ(Money(), "19,900");
    EXPECT_THAT(TimesPlayed("dwcp_result_surplue"), testing::AnyOf(5, 6));
}

TEST_F(Wheel, TheNeedlePointsAtEachWinner) {
    for (uint8_t winner = 1; winner <= 8; ++winner) {
        game().NextWinners = {winner};
        // Each round plays this sound once, so the running count equals the number of the winner
        // just shown.
        Until("the needle to stop", [&] { return TimesPlayed("openResultAnimal") == winner; });
        const Node& needle = At("Needle");
        // The needle's own upward direction, turned into world space, is compared with the line
        // from its centre to the sector. A distance of 0.01 between unit vectors is a little over
        // half a degree.
        const Vec2 pointing = glm::normalize(needle.WorldPlacement().Apply(Vec2(0, 1)) - needle.Position());
        const Vec2 wanted = glm::normalize(SectorOf(*this, winner).Position() - needle.Position());
        EXPECT_LT(glm::distance(pointing, wanted), 0.01f) << "class " << int{winner};
        AwaitBetting(*this);
    }
}

TEST_F(Wheel, AReconnectEndsTheSpinAndTheRejoinPlaysTheRest) {
    game().NextWinners = {kRedFrog};
    Stake(*this, 100, kRedFrog);
    Confirm();
    Until("Needle");

    // Holding the room information back separates the two steps: the checks below see what the
    // reconnect alone does, before the rejoin can start the spin again.
    server().Faults.HoldFrames.insert(cs_game_dwcp_push_type::room_info_update);
    steps::CutAndRelogin(*this);
    Settle();
    EXPECT_FALSE(Sees("Needle"));
    EXPECT_FALSE(DwcpManager::Instance().IsAuditing);

    // The hold is lifted first, so that later frames pass as well as those released here.
    server().Faults.HoldFrames.clear();
    server().ReleaseHeld();
    Until("ResultAndHelp/Winner", 9);
    // 20,000 - 100 + 300.
    EXPECT_EQ(Money(), "20,200");
    EXPECT_EQ(Spinners(), 0);
}

// Left set, the flag would keep the chips off at the next visit, whose first rounds bring no spin.
TEST_F(Wheel, LeavingDuringASpinStopsItAndTheNextVisitCanStake) {
    Until("Needle");
    // The sound has played by the time the needle shows, so the search finds it. Its source is
    // noted before leaving, to check afterwards that the same source no longer holds a clip.
    const auto& sounds = platform().soundsPlayed;
    const size_t spinSource =
        std::ranges::find(sounds, "surpluetime", &VirtualPlatform::PlayedSound::name)->source;
    Click("UIDwcpPanel/ReturnBtn");
    Settle();
    EXPECT_TRUE(Sees("UIMain"));
    EXPECT_FALSE(DwcpManager::Instance().IsAuditing);
    EXPECT_EQ(platform().audioSources.at(spinSource).clip, "");

    Step(9);
    steps::EnterRoom(*this, E_g_game_type::dongwu_caipiao, 1);
    AwaitBetting(*this);
    Stake(*this, 50, kRedFrog);
    EXPECT_THAT(Texts("RedParent", "valueLabel"), ElementsAre("+50", "", "", ""));
}

TEST_F(Wheel, ARepeatedAuditLeavesTheSpinAloneAndAnUnknownWinnerIsLeftBlank) {
    // No class has the id 99, yet the bet on it still pays 10 * 2 = 20.
    const std::vector<cs_dwcp_bet> bets{{.id = 99, .num = 10, .multiple = 2}};
    PushInfo(cs_dwcp_status::audit, 1, 99, 3, bets);
    PushInfo(cs_dwcp_status::audit, 1, 99, 3, bets);
    // Six seconds outlast the three of the audit, so the spin and its result are both over.
    Step(6);
    EXPECT_EQ(TimesPlayed("surpluetime"), 1);
    EXPECT_EQ(TimesPlayed("dwcp_win"), 1);
    EXPECT_EQ(TextOf("WinnerLabel"), "+20");
    EXPECT_FALSE(Sees("WinPrize/imgAnimal"));

    // Nor is a round spun again once its spin is over.
    PushInfo(cs_dwcp_status::audit, 1, 99, 2, bets);
    Step(4);
    EXPECT_EQ(TimesPlayed("surpluetime"), 1);
    EXPECT_EQ(TimesPlayed("dwcp_win"), 1);
    EXPECT_TRUE(IsEnabled("Chip10"));

    // The next spin is under way, so there is nothing to ask.
    PushInfo(cs_dwcp_status::audit, 2, kRedFrog, 5);
    Click("ResultAndHelp/CloseBtn");
    Settle();
    EXPECT_THAT(server().Bodies(Request::get_info), IsEmpty());
}

TEST_F(Wheel, TheRulesShowWhatLinesThereAreAndAskNothingOnClosing) {
    Click("UIDwcpPanel/HelpBtn");
    EXPECT_THAT(Texts("Examples", "content3"),
                ElementsAre("Pays 3x your stake", "Pays 1.5x your stake", "Pays 1x your stake"));
    // Neither id pair nor text here matches a line that pays, so the label has to be emptied
    // rather than keep its former text.
    At("Examples/item")
        .Get<UIDwcpHelpItem>()
        ->Init({.content = "dwcp_reset", .bet_id = 99, .result_id = kRedFrog});
    EXPECT_EQ(TextOf("Examples/content3"), "");

    Click("ResultAndHelp/CloseBtn");
    Settle();
    EXPECT_THAT(server().Bodies(Request::get_info), IsEmpty());
}

TEST_F(Wheel, MaintenanceAtARejoinLeadsToTheLobby) {
    // This is set before the connection is cut, so the rejoin is what runs into it.
    game().Maintained = true;
    steps::CutAndRelogin(*this);
    ClickWhenReady("UITipPanel/OkBtn");
    EXPECT_TRUE(Sees("UIMain"));
    EXPECT_FALSE(Sees("UIDwcpPanel"));
}

TEST_F(Wheel, RandomPlayKeepsTheGoldInStep) {
    // The fixed seed makes a failing round repeatable.
    standin::Dice dice(9);
    // A round stakes at most six chips of 100, so this lasts for a hundred rounds even if all are
    // lost.
    player().SetGold(60'000);
    for (int round = 0; round < SoakRounds(); ++round) {
        for (auto moves = dice.Between(0, 6); moves > 0; --moves) {
            Stake(*this, std::array{10, 50, 100}[dice.Index(3)], static_cast<uint8_t>(dice.Between(1, 8)));
            if (dice.Chance(0.6)) Confirm();
            if (dice.Chance(0.2)) Click("InitBtn");
        }
        Until("Needle");
        if (dice.Chance(0.1)) steps::CutAndRelogin(*this);
        // After a reconnect the result may never appear, so a running countdown also counts as the
        // end of the round.
        Until("the round's end", [&] { return Sees("ResultAndHelp") || !TextOf("TimeLabel").empty(); });
        if (Sees("ResultAndHelp")) Click("ResultAndHelp/CloseBtn");
        AwaitBetting(*this);
        Settle();
        // Stakes left unconfirmed must be gone by now, or the money shown would be less than the
        // server's gold.
        ASSERT_EQ(Money(), Util::GroupDigits(player().Gold())) << "round " << round;
        ASSERT_EQ(Spinners(), 0);
    }
}

}  // namespace
}  // namespace cardhall

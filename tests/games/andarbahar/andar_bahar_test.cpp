#include "core/number_format.h"
#include "games/andarbahar/ab_manager.h"
#include "games/andarbahar/bet_widgets.h"
#include "net/local_player.h"
#include "standin/games/andarbahar/ab_game.h"
#include "tablegame/card.h"
#include "tables/table_manager.h"
#include "tests/protocol/hex.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/soak.h"

namespace cardhall {
namespace {

using enum cs_ab_room_state;
using Request = cs_ab_request_type;
using Push = cs_ab_push_type;
using testing::ElementsAre;

// The middle card, then andar and bahar in turn.
constexpr std::string_view kAndarWinsAtOnce = "7H 7S", kBaharWinsLater = "QH 4S 9D 10C QS";

// In the third room, whose chips are 100, 500, 1,000, 2,000 and 5,000, with 20,000 gold.
class AndarBahar : public LobbyJourney {
protected:
    standin::AbGame& game() { return server().Get<standin::AbGame>(); }
    static AbManager& model() { return AbManager::Instance(); }

    // The deck, the robots and the gold are set before entering, so they are in place when the
    // player joins. Lively is switched off here, so a test that wants it on has to set it after
    // this call.
    void Enter(std::string_view deck = {}, int robots = 2) {
        game().Lively = false;
        game().Robots = robots;
        game().Deck.Stack(standin::Cards(deck));
        player().SetGold(20'000);
        steps::EnterRoom(*this, E_g_game_type::andar_bahar, 3);
        Until("startingObj");
    }

    // Looks at the state alone, not at the round. A test already in first_bet that wants the next
    // one has to await another state in between.
    void Await(cs_ab_room_state state) {
        Until(
            "the room's state", [&] { return model().state == state; }, 90);
    }

    // Chips are counted from 1, and the areas are "left" and "right".
    void Throw(int chip, std::string_view area) {
        Click(fmt::format("Chip{}", chip));
        Click(fmt::format("{}/clickObj", area));
        // Lets the chip land; the test of chips in the air clicks without this pause.
        Step(0.3);
    }

    void Press(std::string_view button) {
        Click(button);
        Step(0.2);
    }

    std::string Gold() { return TextOf("Pos1/Money"); }
    // Counts the player's own chips, not their gold, and includes those not yet confirmed.
    int OwnChips(std::string_view area) {
        return At(area).Get<UIAbBetArea>()->StackOf(player().Id())->Index();
    }
    // Of a label that is not shown.
    std::string HiddenText(std::string_view within, std::string_view name) {
        return At(within).Require<Text>(name).GetText();
    }
    // In every stack of the area.
    int ChipsOn(std::string_view area) {
        int chips = 0;
        for (const Ref<Node>& stack : At(area).Require("betList").Children())
            chips += stack->Get<UIAbBetItem>()->Index();
        return chips;
    }
    // Picture cards count on from ten, so a queen is 12.
    int RankAt(std::string_view anchor) { return At(anchor).GetInside<Card>()->Data().num; }

    // The position of the player shown on each seat, or 0.
    std::vector<int> Seating() {
        std::vector<int> positions;
        for (const Ref<Node>& seat : At("Seats").Children())
            positions.push_back(model().PosOf(seat->Get<UIAbPlayer>()->Id()));
        return positions;
    }
};

TEST_F(AndarBahar, AFirstPhaseWinPaysTheFirstMultipleLessTheFee) {
    Enter(kAndarWinsAtOnce);
    Await(first_bet);
    EXPECT_EQ(RankAt("firstParent"), 7);
    EXPECT_FALSE(IsEnabled("skipBtn"));
    Throw(2, "left");
    Throw(2, "left");
    EXPECT_EQ(TextOf("Pos1/betAText"), "1,000");
    Press("okBtn");
    // One request for both chips: the side in a byte, 0 for andar, then the amount in eight bytes,
    // lowest first, where E8 03 is 1,000.
    EXPECT_THAT(server().Bodies(Request::bet), ElementsAre(Hex("00 E8 03 00 00 00 00 00 00")));
    EXPECT_EQ(Gold(), "19,000");

    // The bet is confirmed, so this throw has to be ignored and the stack stays at two chips.
    Throw(1, "left");
    EXPECT_EQ(OwnChips("left"), 2);

    Until("left/winObj");
    EXPECT_TRUE(Sees("aImage"));
    EXPECT_FALSE(Sees("bImage"));
    Until("Pos1/winObj");
    // 1.9 times 1,000 is 1,900, less the fee of 5% is 1,805, which on top of 19,000 gives 20,805.
    EXPECT_EQ(TextOf("Pos1/winText"), "+1,805");
    EXPECT_EQ(Gold(), "20,805");
    EXPECT_EQ(player().Gold(), 20'805u);

    Await(ready);
    EXPECT_FALSE(Sees("Card"));
    EXPECT_EQ(At("goldEndObj").ChildCount(), 0);
    // The label is hidden by now, yet its text has to be emptied too, or the old win could appear
    // again.
    EXPECT_EQ(HiddenText("Pos1", "winText"), "");
}

TEST_F(AndarBahar, ASecondPhaseLossCostsBothBets) {
    Enter(kBaharWinsLater);
    Await(first_bet);
    Throw(2, "left");
    Press("okBtn");
    // The queen is met by neither the 4 for andar nor the 9 for bahar, so a second phase opens.
    // The queen of spades then falls to bahar.
    Await(second_bet);
    EXPECT_EQ(RankAt("aParent"), 4);
    EXPECT_EQ(RankAt("bParent"), 9);
    Throw(1, "left");
    // The confirmed 500 and the pending 100 are shown together.
    EXPECT_EQ(TextOf("Pos1/betAText"), "600");
    Press("okBtn");

    Until("Pos1/lossObj");
    EXPECT_EQ(TextOf("Pos1/lossText"), "-600");
    EXPECT_EQ(Gold(), "19,400");
    EXPECT_EQ(player().Gold(), 19'400u);
    UntilGone("Pos1/lossObj");
    EXPECT_EQ(HiddenText("Pos1", "lossText"), "");
}

TEST_F(AndarBahar, BetsOnBothSidesShowOnlyTheWin) {
    Enter(kBaharWinsLater);
    Await(first_bet);
    Throw(2, "left");
    Press("okBtn");
    Await(second_bet);
    Throw(3, "right");
    Press("okBtn");

    Until("Pos1/winObj");
    // 2 times 1,000 less 5%. The 500 lost on the left is not taken off here, but it is in the
    // gold: 20,000 - 1,500 + 1,900 = 20,400.
    EXPECT_EQ(TextOf("Pos1/winText"), "+1,900");
    EXPECT_FALSE(Sees("Pos1/lossObj"));
    EXPECT_EQ(Gold(), "20,400");
}

TEST_F(AndarBahar, ResetSkipAndTheEndOfAPhaseDropOnlyWhatIsPending) {
    Enter(kBaharWinsLater);
    Await(first_bet);
    Throw(2, "left");
    Throw(2, "right");
    // While chips are pending on one side, the other side takes none.
    EXPECT_EQ(OwnChips("right"), 0);
    Press("initBtn");
    EXPECT_EQ(OwnChips("left"), 0);
    EXPECT_FALSE(Sees("Pos1/betObj"));
    EXPECT_FALSE(IsEnabled("okBtn"));

    Throw(1, "right");
    EXPECT_EQ(TextOf("Pos1/betAText"), "0");
    Press("okBtn");
    Await(second_bet);
    Throw(3, "right");
    // Skipping drops the pending 1,000 and ends the betting for this phase, so the next throw does
    // nothing and the 100 from the first phase stays.
    Press("skipBtn");
    Throw(3, "right");
    EXPECT_EQ(OwnChips("right"), 1);
    EXPECT_EQ(TextOf("Pos1/betBText"), "100");
    EXPECT_EQ(server().Bodies(Request::skip).size(), 1u);

    Await(first_bet);
    Throw(1, "left");
    // The phase runs out with a chip unconfirmed: it is dropped, not sent, so the count of bets
    // stays at one.
    Await(deal);
    EXPECT_EQ(OwnChips("left"), 0);
    EXPECT_FALSE(Sees("okSelectImage"));
    EXPECT_EQ(server().Bodies(Request::bet).size(), 1u);
}

TEST_F(AndarBahar, AChipStillInTheAirWhenItsBetIsDroppedLandsOnNothing) {
    const auto throwAndDrop = [this](std::string_view area, const std::function<void()>& drop) {
        // There is no step between the clicks and the drop, so the chip is still flying. That
        // okBtn is enabled shows that it already counts as pending.
        Click("Chip1");
        Click(fmt::format("{}/clickObj", area));
        ASSERT_TRUE(IsEnabled("okBtn"));
        drop();
        Step(0.3);
        EXPECT_EQ(ChipsOn(area), 0) << area;
        EXPECT_FALSE(Sees("Pos1/betObj")) << area;
    };
    // Alone, so that every chip on the table is the own.
    Enter(kBaharWinsLater, 0);
    Await(first_bet);
    // Noted before the first throw, whose step uses up part of the phase; the wait below subtracts
    // what has passed.
    const double opened = Clock::Real();
    throwAndDrop("left", [this] { Click("initBtn"); });

    // Thrown a moment before the phase ends.
    Step(opened + GlobalInt(E_g_global_var::ab_bet_dur) - 0.1 - Clock::Real());
    throwAndDrop("right", [this] { Await(deal); });

    Await(second_bet);
    throwAndDrop("left", [this] { Click("skipBtn"); });
    EXPECT_EQ(server().Bodies(Request::skip).size(), 1u);

    // The stand-in stands the player up within the step, and a chip that comes down after the own record
    // has gone lands on nothing anyway. Held, the answer comes once the chip is down, with the seat his.
    Await(first_bet);
    server().Faults.HoldFrames = {Request::watch, Push::watch_room, Push::player_update};
    throwAndDrop("right", [this] { Click("WatchBtn"); });
    server().ReleaseHeld();
    Settle();
    EXPECT_TRUE(Sees("watchObj"));
    EXPECT_EQ(ChipsOn("right"), 0);
    // Each chip was dropped before it was confirmed, so no bet may have gone out.
    EXPECT_THAT(server().Bodies(Request::bet), testing::IsEmpty());
}

TEST_F(AndarBahar, TheChoiceFallsBackToAChipThatTheGoldCovers) {
    Enter();
    player().SetGold(1200);
    Await(first_bet);
    // The 1,000 leaves 200, which covers only the chip of 100, so the choice moves there and the
    // larger ones are disabled.
    Throw(3, "left");
    EXPECT_TRUE(Sees("Chip1/select"));
    EXPECT_FALSE(IsEnabled("Chip2"));
    EXPECT_FALSE(IsEnabled("Chip3"));
}

TEST_F(AndarBahar, AClickThatTheSeatsGoldCannotCoverChangesNothing) {
    Enter(kBaharWinsLater);
    Await(first_bet);
    // Changes the client's record of the seat alone; the server's account keeps its 20,000 and can
    // still take the 100 below.
    model().GetSelfServerPlayer()->gold = 300;
    Throw(2, "left");
    EXPECT_FALSE(IsEnabled("okBtn"));
    // The refused 500 left nothing pending on the left, so the right side is free to take a chip.
    Throw(1, "right");
    Press("okBtn");

    Await(second_bet);
    Press("skipBtn");
    EXPECT_EQ(OwnChips("left"), 0);
    EXPECT_EQ(OwnChips("right"), 1);
}

TEST_F(AndarBahar, ABetOverTheLimitIsSentAndTheServerTakesItBack) {
    Enter();
    player().SetGold(50'000);
    Await(first_bet);
    // The account and the seat's record are set separately, as the client measures a throw by the
    // record.
    model().GetSelfServerPlayer()->gold = 50'000;
    // Five chips of 5,000 make 25,000, over the limit of 20,000. The client sends them all the
    // same, and the refusal clears the bet and restores the gold.
    for (int chips = 0; chips < 5; ++chips) Throw(5, "left");
    Press("okBtn");
    EXPECT_EQ(server().Bodies(Request::bet).size(), 1u);
    EXPECT_FALSE(Sees("Pos1/betObj"));
    EXPECT_EQ(Gold(), "50,000");

    Click("infoBtn");
    EXPECT_EQ(TextOf("maximumBetValue"), "20,000");
    // Twice the largest bet, before the fee; the 190% in the text is the same multiple with 5%
    // taken off.
    EXPECT_EQ(TextOf("maximumPayouValue"), "40,000");
    EXPECT_THAT(TextOf("tipText"), testing::HasSubstr(" 190% "));
}

TEST_F(AndarBahar, AWatcherSeesTheSeatsAsNumberedAndCanSitDownAgain) {
    Enter(kAndarWinsAtOnce);
    // A seated player sees himself on the first seat and the others turned to match, so position 3
    // leads and 1 and 2 come last. For a watcher the seats follow the positions.
    EXPECT_THAT(Seating(), ElementsAre(3, 0, 0, 1, 2));
    EXPECT_FALSE(Sees("sideObj"));

    Press("WatchBtn");
    EXPECT_THAT(Seating(), ElementsAre(1, 2, 0, 0, 0));
    EXPECT_TRUE(Sees("watchObj"));
    EXPECT_FALSE(Sees("buttomBtnsObj"));

    Await(first_bet);
    // The fourth seat is clicked, yet he gets position 3 again, the first that is free. He joined
    // in mid-round, so he has to wait for the next.
    Press("Pos4/sideObj");
    EXPECT_THAT(Seating(), ElementsAre(3, 0, 0, 1, 2));
    EXPECT_FALSE(Sees("watchObj"));
    EXPECT_TRUE(Sees("waitObj"));

    // The state is first_bet already, so without this the next line would be met by the round he
    // is waiting out.
    Await(ready);
    Await(first_bet);
    EXPECT_FALSE(Sees("waitObj"));
    Throw(1, "right");
    Press("okBtn");
    EXPECT_EQ(player().Gold(), 19'900u);
}

TEST_F(AndarBahar, AReconnectInEachStateRebuildsTheTable) {
    // The round goes on during the login, so the state has to be the same afterwards, with seats
    // and gold rebuilt from the server and no spinner left.
    const auto reconnect = [this](cs_ab_room_state state) {
        steps::CutAndRelogin(*this);
        Settle();
        EXPECT_EQ(model().state, state);
        EXPECT_THAT(Seating(), ElementsAre(3, 0, 0, 1, 2));
        EXPECT_FALSE(Sees("sideObj"));
        EXPECT_EQ(Gold(), Util::FormatGold(player().Gold()));
        EXPECT_EQ(Spinners(), 0);
    };
    // Eight cards follow the middle one, so the second deal lasts long enough to reconnect within
    // it. The last falls to bahar.
    Enter("QH 4S 9D 10C 2C 3C 5C 6C QS");
    reconnect(ready);
    EXPECT_TRUE(Sees("startingObj"));

    Await(first_bet);
    // Never confirmed, so the reconnect loses it, and the right side can be bet on afterwards.
    Throw(1, "left");
    reconnect(first_bet);
    EXPECT_TRUE(Sees("timeObj"));
    EXPECT_FALSE(IsEnabled("okBtn"));
    Throw(3, "right");
    Press("okBtn");

    Await(second_bet);
    reconnect(second_bet);
    EXPECT_EQ(RankAt("bParent"), 9);
    EXPECT_EQ(TextOf("Pos1/betBText"), "1,000");
    Press("skipBtn");
    EXPECT_EQ(OwnChips("right"), 1);

    Await(deal);
    reconnect(deal);
    EXPECT_EQ(RankAt("firstParent"), 12);
    EXPECT_FALSE(Sees("timeObj"));

    Until("right/winObj");
    reconnect(audit);
    EXPECT_TRUE(Sees("right/winObj"));
    Await(ready);
    // 20,000 less the stake of 1,000, plus 1,900 won.
    EXPECT_EQ(Gold(), "20,900");
}

TEST_F(AndarBahar, PushesQueuedForOneTableDoNotReachTheNext) {
    Enter();
    player().Push(cs_ab_push_type::change_room, cs_com_error{});
    // Queued behind the change of room, this card belongs to the table being left and must not
    // appear on the new one.
    player().Push(cs_ab_push_type::deal_first_card, standin::Cards("AS").front());
    Until("UIComonChangeDesk");
    UntilGone("UIComonChangeDesk");
    Step(0.2);
    EXPECT_FALSE(Sees("UIAbPanel/Card"));
    // Two joins of room 3: the first entry and the change of table.
    EXPECT_THAT(server().Bodies(Request::join), ElementsAre(Hex("03"), Hex("03")));
}

TEST_F(AndarBahar, APlayerWithABetLeavesWhenTheRoundIsOver) {
    Enter(kAndarWinsAtOnce);
    Await(first_bet);
    Throw(3, "left");
    Press("okBtn");
    // With a bet on the table this only marks the seat; the player leaves after the payout, as the
    // gold of 20,805 shows.
    Press("ExitBtn");
    EXPECT_EQ(SpriteOf("Pos1/State"), "table/exit");
    Until("UIMain");
    EXPECT_EQ(Me().Ps.gold, 20'805u);
}

TEST_F(AndarBahar, RandomPlayKeepsTheGoldInStep) {
    // A fixed seed, so that a failing run can be repeated.
    standin::Dice dice(9);
    // Four robots and the player fill all five seats.
    Enter({}, 4);
    game().Lively = true;
    const auto playPhase = [&] {
        if (dice.Chance(0.05)) steps::CutAndRelogin(*this);
        Settle();
        for (bool again = true; again;) {
            // A chip aimed at the side opposite to the pending ones is ignored, so random sides
            // also try that rule.
            for (auto chips = dice.Between(1, 3); chips > 0; --chips)
                Throw(dice.Chance(0.8) ? 1 : 2, dice.Chance(0.5) ? "left" : "right");
            again = dice.Chance(0.1);
            if (again) Press("initBtn");
        }
        Press(model().state == second_bet && dice.Chance(0.5) ? "skipBtn" : "okBtn");
    };

    for (int round = 0; round < SoakRounds(); ++round) {
        if (player().Gold() < 5000) player().SetGold(20'000);
        Await(first_bet);
        playPhase();
        // If the first cards decide the round, second_bet never comes and audit follows directly.
        Until("the first cards", [] { return model().state == second_bet || model().state == audit; });
        if (model().state == second_bet) playPhase();

        // What the client has booked itself, before the true records come with the next round.
        Await(audit);
        // Leaves time for the payouts to be booked before everyone's gold is compared with the
        // server's accounts.
        Step(5);
        for (const standin::AbPlayer* truth : game().RoomOf(player())->Everyone()) {
            ASSERT_EQ(model().GetServerPlayer(truth->Id())->gold, truth->account->Gold())
                << "round " << round;
        }
        Await(ready);
        Step(0.5);
        // By now the next round's records have arrived, so the seat's label and the player's own
        // record both have to equal the account.
        ASSERT_EQ(Gold(), Util::FormatGold(player().Gold()));
        ASSERT_EQ(Me().Ps.gold, player().Gold());
        ASSERT_EQ(Spinners(), 0);
    }
}

}  // namespace
}  // namespace cardhall

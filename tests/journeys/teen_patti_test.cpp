#include "tests/protocol/hex.h"
#include "tests/support/teen_patti_journey.h"

namespace cardhall {
namespace {

using enum standin::teenpatti::Move;
using testing::ElementsAre;
using testing::HasSubstr;
using Request = cs_game_tp_request_type;
using Push = cs_game_tp_push_type;

// Adds nothing to its base and only gives these tests a suite of their own, apart from the one
// that runs once for each state.
class TeenPatti : public TeenPattiJourney {};

TEST_F(TeenPatti, ABlindRoundIsBetShownAndPaid) {
    Sit(1, "2C 7D 9S  KS KD 4H", {Raise});
    Play("BlindBtn");
    Until("the raise", [&] { return IsEnabled("ShowBtn") && TextOf("BlindLabel") == "200"; });
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "- - -");
    EXPECT_EQ(TextOf("RaiseLabel"), "400");
    // The boot of 100 and the blind bet of 100 make 200. With the robot's boot of 100 and its
    // raise to 200 the pot stands at 500.
    EXPECT_EQ(TextOf("SelfBet"), "200");
    EXPECT_EQ(SpriteOf("Pos5/BetStateImg"), "tp/RB");
    EXPECT_EQ(SpriteOf("Pos1/BetStateImg"), "tp/B_1");
    EXPECT_FALSE(IsEnabled("SideShowBtn"));
    Step(1.3);
    EXPECT_EQ(TextOf("TotalBet"), "500");
    ExpectTrueGold();

    Play("ShowBtn");
    Until("Pos1/WinNum");
    // The show costs another 200, so the pot is 700, of which the winner gets 95 percent, 665. The
    // own bets were 400 in all: 20,000 - 400 + 665 = 20,265.
    EXPECT_EQ(TextOf("Pos1/WinNum"), "+665");
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "13 13 4");
    EXPECT_EQ(FacesOf("Pos5/CardParent"), "2 7 9");
    EXPECT_EQ(TextOf("Pos1/TypeText"), "Pair");
    Step(2);
    EXPECT_EQ(TextOf("Pos1/Money"), "20,265");
    ExpectTrueGold();
    EXPECT_THAT(server().Bodies(Request::join_room), ElementsAre(Hex("02")));
    EXPECT_THAT(server().Bodies(Request::bet), ElementsAre(Hex("00")));
    for (const char* sound : {"send_card", "jetton", "Blind_man", "show_man", "pair_man", "tp_game_audit"}) {
        EXPECT_TRUE(Heard(sound)) << sound;
    }
}

TEST_F(TeenPatti, APeekOpensByDraggingAndDoublesTheStake) {
    Sit(1, "AC AD AS  QH KH AH");
    Until("BlindBtn");
    Click("SeeBtn");
    Until("LookCard/Right");
    Step(0.3);
    EXPECT_FALSE(IsEnabled("PackBtn"));

    // However far it is dragged, the top card leans no more than ten degrees.
    stage().input().PointerDown({100, 360});
    for (int step = 1; step <= 50; ++step) {
        stage().input().PointerMove({100 + 20 * step, 360});
        StepFrame();
    }
    EXPECT_NEAR(At("LookCard/Parent").Child(2)->LocalRotation().z, 10, 0.5);
    EXPECT_EQ(At("LookCard/Parent").Child(1)->LocalPosition(), Vec2(-25, 50));
    EXPECT_EQ(FacesOf("LookCard/Parent"), "12 13 14");
    stage().input().PointerUp({1100, 360});

    Until("LookCard/Tip");
    EXPECT_EQ(SpriteOf("LookCard/Tip"), "tpSpecil/sup_02pure");
    Until("ChaalBtn");
    Step(0.3);
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "12 13 14");
    // A seen hand pays twice the blind stake of 100.
    EXPECT_EQ(TextOf("ChaalLabel"), "200");
    EXPECT_EQ(TextOf("WinRate/Type2/Rate"), "94%");
    EXPECT_TRUE(Sees("WinRate/Type2/Img1"));

    // The robot's three aces beat even this pure sequence, so the gold goes to the seat at Pos5.
    Play("ShowBtn");
    Until("Pos5/WinNum");
    EXPECT_FALSE(Sees("WinRate"));
    Step(2);
    ExpectTrueGold();
}

TEST_F(TeenPatti, APeekCutShortLeavesTheSeenHandFaceUpAndTheNextPeekToItself) {
    // Dragged while the cards gather, nothing may move them but the gathering.
    const auto peekInTheNextHand = [this](std::string_view after) {
        // The first drag comes while the cards still gather and must move nothing. The second
        // comes after the peek has opened, and the middle card has to be in its usual place then,
        // whatever the peek before left behind.
        UntilState(State::deal_card);
        ClickWhenReady("SeeBtn");
        Until("LookCard");
        Drag("LookCard", {300, 0});
        Until("LookCard/Right");
        Step(0.3);
        Drag("LookCard", {300, 0});
        Step(0.3);
        EXPECT_EQ(At("LookCard/Parent").Child(1)->LocalPosition().x, -25) << after;
    };
    Sit(1, "2C 7D 9S  KS KD 4H", {Pack});
    Until("BlindBtn");
    Click("SeeBtn");
    Until("LookCard/Right");
    Step(0.3);
    // The snapshot that a rejoin brings ends the peek.
    Table().Enter(Player());
    Step(0.2);
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "13 13 4");
    Play("ChaalBtn");
    peekInTheNextHand("a peek cut short");

    // Waits for the next round to get ready, so that the deal just peeked at isn't taken for a new
    // one.
    UntilState(State::ready);
    peekInTheNextHand("a peek opened and played out");
}

TEST_F(TeenPatti, AHandThatArrivesDuringTheSettlementCostsNoLaterTurnItsTimeLeft) {
    // The robot packs after the own bet, which brings the settlement at once and leaves no turn in
    // which a peek would be due.
    Sit(1, "", {Pack});
    Play("BlindBtn");
    UntilState(State::audit);
    Player().Push(Push::send_card, cs_game_tp_card_list{.cards = standin::Cards("KS KD 4H")});
    Step(0.2);
    EXPECT_FALSE(Sees("LookCard"));

    UntilState(State::deal_card);
    Until("Pos1/BetTip");
    Step(5);
    // The state is repeated 5 seconds into the turn. At 5 + 12 = 17 seconds a turn of 20 still has
    // time left, so its clock must be on screen, and the hand that came too late may not have
    // disturbed it.
    Player().Push(Push::room_state_update, cs_com_uint8{.value = ToByte(State::bet)});
    Step(12);
    EXPECT_TRUE(Sees("Pos1/SurplueObj"));
}

TEST_F(TeenPatti, APeekThatIsLeftAloneOpensInTimeAndATrailWinsABonus) {
    Sit(1, "2C 7D 9S  5S 5D 5H");
    Until("BlindBtn");
    // Nobody drags from here on: the peek has to open by itself while the table is still in its
    // state for looking.
    Click("SeeBtn");
    Until("LookCard/Trail");
    EXPECT_EQ(Table().GetState(), State::look_card);
    Play("ChaalBtn");
    Until("UILottery");
    UntilState(State::ready);
    Step(0.5);
    // The player sat down with 20,000, and bets of some hundreds can't lead past 100,000, so the
    // bonus must have been booked.
    EXPECT_GT(Player().Gold(), 100000u);
    ExpectTrueGold();
}

TEST_F(TeenPatti, ATurnRunsOutOnTimeEvenIfItsStateIsRepeated) {
    Sit(1, "");
    Until("BlindBtn");
    // The repeated state must not start the 20 seconds anew. After 10 + 7 seconds the clock shows
    // 3, where a restarted one would have 13 left.
    Step(10);
    Player().Push(Push::room_state_update, cs_com_uint8{.value = ToByte(State::bet)});
    Step(7);
    EXPECT_EQ(SpriteOf("Pos1/Time1"), "tp/3");
    Step(2.6);
    // The tap comes as the turn closes. No bet may go out for it, and the hand is packed instead.
    Click("BlindBtn");
    Step(1.5);
    EXPECT_TRUE(server().Bodies(Request::bet).empty());
    EXPECT_TRUE(Heard("Pack_man"));
}

TEST_F(TeenPatti, AnIdlePlayerLosesTheSeat) {
    // The robot has moves enough to keep playing while the own turns run out one after another,
    // which takes far longer than a usual wait.
    Sit(1, "", std::vector(9, Chaal));
    Until("UIMain", 200);
    EXPECT_FALSE(Sees("UITipPanel"));
}

TEST_F(TeenPatti, TheOneWhoAsksForASideShowSeesBothHands) {
    // The request goes to the player before the own seat, who holds the jacks. They beat the pair
    // of fours, so the one who asked loses the hand and its cards turn face down again.
    Sit(2, "2C 7D 9S  JS JD 3H  4S 4D 8H", {Look, Chaal});
    steps::PeekAtTeenPatti(*this);
    Play("SideShowBtn");
    Until("WaitObj");
    EXPECT_THAT(TextOf("WaitObj"), HasSubstr("waiting for"));
    Until("Result/Winner");
    EXPECT_EQ(FacesOf("InitiatorGroup/Parent"), "4 4 8");
    EXPECT_EQ(FacesOf("AcceptorGroup/Parent"), "11 11 3");
    EXPECT_TRUE(Sees("AcceptorGroup/WinObj"));
    UntilGone("Side/Result");
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "- - -");
    ExpectTrueGold();
}

TEST_F(TeenPatti, TheOneWhoIsAskedMayLetItLapseRefuseOrAccept) {
    // The script asks for three side shows, one for each way to answer: the first runs out, the
    // second is refused and the third accepted.
    Sit(2, "2C 7D 9S  JS JD 3H  4S 4D 8H", {Chaal, Look, SideShow, Chaal, SideShow, Chaal, SideShow});
    steps::PeekAtTeenPatti(*this);
    Play("ChaalBtn");
    Until("AgreeBtn");
    EXPECT_EQ(TextOf("TimeLabel"), "10");
    Step(8.5);
    // After 8.5 of the 10 seconds 1.5 are left, shown rounded up and with two digits.
    EXPECT_EQ(TextOf("TimeLabel"), "02");
    UntilGone("AgreeBtn", 2);

    Play("ChaalBtn");
    ClickWhenReady("UnAgreeBtn");
    Play("ChaalBtn");
    ClickWhenReady("AgreeBtn");
    Until("Result/Winner");
    EXPECT_TRUE(Sees("AcceptorGroup/WinObj"));
    EXPECT_EQ(FacesOf("InitiatorGroup/Parent"), "2 7 9");
    // A refusal sends 00 and an acceptance 01. The request that lapsed sends nothing, which is why
    // three questions leave two bodies.
    EXPECT_THAT(server().Bodies(Request::side_result), ElementsAre(Hex("00"), Hex("01")));
}

TEST_F(TeenPatti, AnOnlookerSeesARefusalAndAWinnerButNoCards) {
    Sit(2, "2C 7D 9S  JS JD 3H", {Look, Chaal, Look, Chaal, SideShow, Chaal, SideShow});
    // The counter lives in the lambda: the first request finds it at 1 and is refused, and those
    // after it are accepted.
    Game().RobotAccepts = [asked = 0](const auto&, auto&) mutable { return ++asked > 1; };
    Play("BlindBtn");
    Until("the refusal",
          [&] { return Sees("WaitObj") && TextOf("WaitObj").ends_with("refused the side show"); });
    Play("BlindBtn");
    Until("Result/Winner");
    // The own player takes no part in this side show, so neither hand nor its type may be shown,
    // only which side has won.
    EXPECT_EQ(FacesOf("InitiatorGroup/Parent") + FacesOf("AcceptorGroup/Parent"), "");
    EXPECT_FALSE(Sees("InitiatorGroup/CardType"));
    EXPECT_LT(At("Result/Winner").Position().x, At("Result").Position().x);
}

TEST_F(TeenPatti, AChangeOfTableForfeitsTheHandAndFindsOtherPlayers) {
    Sit(2, "");
    Until("SeeBtn");
    UntilState(State::bet);
    const std::string neighbour = TextOf("Pos5/Name");
    Click("ChangeBtn");
    Until("UIComonChangeDesk");
    // The name of the neighbour was read before the change, since the label belongs to the new
    // table afterwards. The forfeited hand costs its boot of 100 and no more.
    UntilGone("UIComonChangeDesk", 2.1);
    Step(0.3);
    EXPECT_NE(TextOf("Pos5/Name"), neighbour);
    EXPECT_EQ(TextOf("Pos1/Money"), "19,900");
    EXPECT_FALSE(Sees("SeeBtn"));
    Play("PackBtn");
}

TEST_F(TeenPatti, ARefusedChangeOrRejoinEndsInTheLobby) {
    Sit(1, "");
    Click("ChangeBtn");
    Until("UIComonChangeDesk");
    // The gold goes after the change has begun, so the refusal comes from the server with the
    // panel already open. Further down it is lowered before the click, and the player is sent to
    // the shop instead.
    Player().SetGold(0);
    Until("UIMain");
    EXPECT_FALSE(Sees("UIComonChangeDesk"));

    Player().SetGold(20000);
    steps::DismissNotices(*this);
    Sit(1, "");
    Player().SetGold(2000);
    Click("ChangeBtn");
    ClickWhenReady("UITipPanel/OkBtn");
    Until("UIShop");
}

TEST_F(TeenPatti, LeavingDuringTheDealWaitsForItsEnd) {
    Sit(2, "");
    UntilState(State::deal_card);
    Click("ExitBtn");
    // The exit is only noted during the deal, with a sign at the seat. The player goes when the
    // deal is over and loses the boot of 100.
    Until("Pos1/State");
    EXPECT_EQ(SpriteOf("Pos1/State"), "table/exit");
    Until("UIMain", 4);
    EXPECT_EQ(Player().Gold(), 19900u);
}

TEST_F(TeenPatti, TheOwnSeatPlaysAgainAfterEveryoneElseHasLeft) {
    Sit(1, "");
    Until("BlindBtn");
    // Robots is set to 0 before the robot goes, so that the seat stays empty until the test itself
    // fills it.
    Game().Robots = 0;
    Table().RemoveRobot();
    Until("Empty");
    Table().AddRobot();
    Until("BlindBtn");
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "- - -");
    Play("BlindBtn");
    Step(0.5);
    ExpectTrueGold();
}

TEST_F(TeenPatti, ButtonsFollowTheAccountAndClicksTheTableWhoseGoldStopsAtZero) {
    Sit(1, "");
    Until("BlindBtn");
    // A bet of 50,000 is more than the player holds at the table, so the display has to stop at 0
    // rather than go below. The account isn't touched: the button can still be pressed, but the
    // click finds no gold at the table and sends no bet.
    Player().Push(Push::bet_info_update, cs_game_tp_bet_info{.bet_player_id = Player().Id(),
                                                             .bet_num_cur = 50000,
                                                             .total_bet_num = 60000,
                                                             .cur_bet_num = 100});
    Step(0.3);
    EXPECT_EQ(TextOf("Pos1/Money"), "0");
    EXPECT_TRUE(Sees("BetEffect") && !Sees("BetInfo") && Heard("TpHart"));
    Play("BlindBtn");
    Step(0.3);
    EXPECT_TRUE(server().Bodies(Request::bet).empty());
}

TEST_F(TeenPatti, ShortHandsAndStrangersBreakNothing) {
    Sit(1, "");
    Until("BlindBtn");
    // Nobody at the table has the id 7, and the own hand has one card instead of three. Each push
    // below uses one or both of them, so a lookup that finds no player and a short list are met in
    // every handler.
    const cs_game_tp_player_card stranger{.player_id = 7},
        shortHand{.player_id = Player().Id(), .card_list = {.cards = standin::Cards("AS"), .type = 9}};
    Player().Push(Push::player_update, cs_game_tp_room_player{.player = {.id = 7}, .pos = 9});
    Player().Push(Push::bet_info_update, cs_game_tp_bet_info{.bet_player_id = 7});
    Player().Push(Push::banker_changed, cs_game_tp_change_banker{.new_banker = 7});
    Player().Push(
        Push::side_show_result,
        cs_game_tp_side_result{
            .is_agree = true, .win_player_id = Player().Id(), .initiator = shortHand, .acceptor = stranger});
    Player().Push(Push::send_card, shortHand.card_list);
    Player().Push(Push::audit_update, cs_game_tp_audit{.win_player_id = 7, .players = {stranger, shortHand}});
    Step(12);
    EXPECT_FALSE(Sees("LookCard"));
    // The one card that came is shown, and the other two stay face down.
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "14 - -");
}

// Each state comes up in the first round of this table, and the player can go on from it.
class TeenPattiReconnect : public TeenPattiJourney, public testing::WithParamInterface<int> {
protected:
    // The parameter is the number of the state in which the connection is cut.
    State Cut() const { return static_cast<State>(GetParam()); }

    // Moves the hand on by one look, bet or consent, whichever button can be reached. It never
    // packs or bets blind, so the own hand stays in the round until it is decided.
    void PlayOn() {
        for (const char* button : {"SeeBtn", "ChaalBtn", "AgreeBtn"}) {
            if (!Sees(button) || !IsEnabled(button) || !CanReach(At(button))) continue;
            Step(0.1);
            Click(button);
        }
    }
};

TEST_P(TeenPattiReconnect, RebuildsTheTable) {
    Sit(Cut() == State::waiting ? 0 : 2, "2C 7D 9S  JS JD 3H  KS KD 8H", {Look, Chaal, Look, SideShow});
    Until(
        "the state",
        [&] {
            // The state is checked before a button is pressed, or the click could carry the table
            // past the state in which the cut is due.
            if (Table().GetState() == Cut()) return true;
            PlayOn();
            return false;
        },
        120);
    steps::CutAndRelogin(*this);
    // The login returns before the table is rebuilt, and the model has no players until the
    // snapshot arrives.
    Until("the snapshot", [] { return TeenPattiManager::Instance().GetServerPlayerCount() > 0; });
    Step(0.2);

    ASSERT_EQ(Table().GetState(), Cut());
    EXPECT_EQ(TeenPattiManager::Instance().Status, Cut());
    EXPECT_EQ(MirroredFaces(), 0);
    ExpectTrueGold();
    EXPECT_EQ(Sees("Empty"), Cut() == State::waiting);
    EXPECT_EQ(Sees("AgreeBtn"), Cut() == State::side_card_request);
    if (Cut() >= State::first_bet && Cut() < State::audit) {
        EXPECT_EQ(TextOf("TotalBet"), Util::FormatGold(Table().Pot()));
    }
    if (Cut() == State::side_card_result) {
        // The own kings have been seen before the cut, so they must lie face up again.
        EXPECT_EQ(FacesOf("Pos1/CardParent"), "13 13 8");
    }
    if (Cut() == State::waiting) return;

    Until(
        "the win",
        [&] {
            PlayOn();
            // The player began with 20,000, so more than that can only come from a won pot. The
            // pair of kings beats both robots' hands.
            return Player().Gold() > 20000;
        },
        120);
    UntilState(State::ready);
    Step(0.5);
    ExpectTrueGold();
}

// The end of the range is left out, so the 1 added to audit is what brings in the last state.
INSTANTIATE_TEST_SUITE_P(InEachState, TeenPattiReconnect,
                         testing::Range(0, ToByte(cs_game_tp_room_state::audit) + 1));

TEST_F(TeenPatti, ARestartOnTheOwnTurnComesBackToTheSeenHand) {
    Sit(1, "2C 7D 9S  KS KD 4H");
    steps::PeekAtTeenPatti(*this);
    Until("ChaalBtn");
    // The whole client starts again here, not just its connection, so the seen hand can only come
    // back from the server.
    Restart();
    Until("ChaalBtn");
    EXPECT_EQ(FacesOf("Pos1/CardParent"), "13 13 4");
    Play("ChaalBtn");
    Until("Pos1/WinNum");
}

}  // namespace

}  // namespace cardhall

#include "core/hindi_corrector.h"
#include "games/rummy/card.h"
#include "tests/journeys/rummy_journey.h"

namespace cardhall {
namespace {

using standin::RummyCardsOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Any card that it draws completes it.
constexpr std::string_view kWinningHand = "AC 2C 3C 8H 9H 10H 2S 3S 4S QC QD QH QS";

// The fixture adds the steps that several tests share. The card strings in its helpers belong to
// the stacked hands, so a change to those hands breaks the groups and the scores expected below.
class Rummy : public RummyJourney {
protected:
    // Needs the 5C in hand, which the dealt thirteen cards lack, so a draw has to come first. Each
    // new group goes to the front: the hearts, grouped last, end up as group 0, the kings as group
    // 2, and the 3D that is left over stands at the end.
    void GroupTheMelds() {
        for (const char* group : {"4C 5C 6C", "KC KD KS", "9S 7D JS", "4H 5H 6H 7H"}) table.Group(group);
    }

    // The mark of the winner is expected in row 1 and in no other row, so each call checks the
    // order of the result as well as its numbers.
    void ExpectRow(int row, std::string_view points, std::string_view gold) {
        EXPECT_EQ(TextOf(fmt::format("Row{}/pointValue", row)), points);
        EXPECT_EQ(TextOf(fmt::format("Row{}/resultMoney", row)), gold);
        EXPECT_EQ(Sees(fmt::format("Row{}/winObj", row)), row == 1);
    }

    // The half second after the login lets the client lay the table out again before a test looks
    // at it.
    void Reconnect() {
        steps::CutAndRelogin(*this);
        Step(0.5);
    }

    // Against two robots. The first of them moves before the own player.
    void StartDealOfThree() {
        // Hands and stock lie in the order of the turns: the first robot's thirteen cards, the own
        // hand, the second robot's hand, then the draws. The KC' is there for the robot that moves
        // first, which leaves the 5C for the own player.
        table.Stack({table.kCut, table.kOpen, "AD 2D' 3D' 8D QD 8C JC 2H 10H KH 3S 5S 10S", table.kHand,
                     kSlowHand, "KC' 5C"});
        table.Enter(2);
        table.AwaitTurn();
    }

    // Relies on a rival standing first in Everyone(). The answer follows the present room, so a
    // test that changes tables must keep the id from before.
    uint32_t Rival() { return table.Room().Everyone().front()->Id(); }
};

TEST_F(Rummy, AWonDeal) {
    StartDeal();
    EXPECT_EQ(table.Hand(), RummyCardsOf("4C 6C KC 3D 7D KD 4H 5H 6H 7H 9S JS KS"));
    // The four hearts are a pure sequence and the 7D is wild, so neither counts. The rest is 4 + 6
    // + 10 in clubs, 3 + 10 in diamonds and 9 + 10 + 10 in spades, which makes 62.
    EXPECT_EQ(TextOf("scoreText"), "62");
    EXPECT_TRUE(Sees("Pos5/Banker"));
    // With thirteen cards the player has yet to draw, so even a chosen card can't be discarded.
    table.Choose("3D");
    EXPECT_FALSE(IsEnabled("disCardBtn"));

    table.DrawFromStock();
    GroupTheMelds();
    EXPECT_TRUE(Heard("rummy_group_vaild"));
    // Tag0 belongs to the hearts and Tag2 to the kings, since the last group made stands first.
    // Only the 3D is outside a group now, hence the score of 3.
    EXPECT_EQ(TextOf("Tag0"), "Second sequence");
    EXPECT_EQ(TextOf("Tag2"), "Set");
    EXPECT_EQ(TextOf("scoreText"), "3");
    // Fourteen cards in five groups are about as wide as a hand gets, and they still have to fit
    // the 1280 units of the screen.
    for (const uint8_t id : table.Hand()) {
        const Box card = table.Card(id).WorldBox();
        EXPECT_TRUE(card.min.x > 0 && card.max.x < 1280);
    }

    table.Show(Id("3D"));
    Click("confirmBtn");
    Until("Pos1/winnerObj");
    EXPECT_THAT(server().Bodies(Request::show), ElementsAre(Bytes{16}));
    // The exit is tried once the show has succeeded. It must send no request to leave, and the
    // result must still come up.
    Click("ExitBtn");
    Until("UIRummyReslut");
    EXPECT_THAT(server().Bodies(Request::leave), IsEmpty());

    Settle();
    // The loser pays 72 points at 10 gold, 720, and the winner gets 95 percent of that, 684. This
    // takes the balance from 20,000 to 20,684.
    ExpectRow(1, "0", "684");
    ExpectRow(2, "72", "720");
    EXPECT_TRUE(Heard("rummy_win"));
    EXPECT_EQ(TextOf("Pos1/Money"), "20,684");
    EXPECT_EQ(player().Gold(), 20684u);
    UntilGone("UIRummyReslut");
    EXPECT_FALSE(Sees("Pos1/winnerObj"));
}

TEST_F(Rummy, ALostDeal) {
    // The own player draws the AD and gives it back, so the hand stays as it was dealt. The rival
    // then wins with its next card, whichever that is.
    StartDeal("AD 5S", kWinningHand);
    table.DrawFromStock();
    table.Discard(Id("AD"));
    Until("confirmBtn");
    Step(0.4);
    EXPECT_THAT(TextOf("confirmTipText"), HasSubstr(TextOf("Pos5/Name")));
    // The kings and the run with the wild 7D drop out of the count beside the hearts. What remains
    // is 4C, 6C and 3D, 13 points, and so 130 gold off the 20,000.
    for (const char* group : {"KC KD KS", "9S 7D JS"}) table.Group(group);
    EXPECT_EQ(TextOf("scoreText"), "13");
    Click("confirmBtn");
    Settle();
    EXPECT_FALSE(IsEnabled("confirmBtn"));
    EXPECT_EQ(TextOf("Pos1/Money"), "19,870");

    // A declared hand is final: a drag that would have regrouped it before must now change
    // nothing.
    const standin::RummyCards declared = table.Hand();
    table.DragTo(table.Card("3D"), table.Card("KC").Position());
    EXPECT_EQ(table.Hand(), declared);

    Until("UIRummyReslut/Row2");
    ExpectRow(2, "13", "130");
    EXPECT_TRUE(Heard("rummy_loss"));
    EXPECT_EQ(player().Gold(), 19870u);
}

TEST_F(Rummy, ADropCostsMoreAfterADrawAndLastsForOneDeal) {
    StartDeal();
    // Before the draw a drop costs 20 points, 200 gold, and after it twice as much. The first
    // question is declined with btn1, so that the same deal can show both prices.
    EXPECT_EQ(TextOf("dropMoneyText"), "200");
    Click("dropBtn");
    Click("message/btn1");
    table.DrawFromPile();
    Click("dropBtn");
    EXPECT_THAT(TextOf("message/content"), HasSubstr("400"));
    Click("message/btn2");
    Until("dropMask");
    EXPECT_TRUE(Sees("Pos1/droped"));
    EXPECT_EQ(TextOf("Pos1/Money"), "19,600");
    Until("goldPoolObj");
    EXPECT_EQ(TextOf("goldPoolText"), "400");

    Until("UIRummyReslut");
    // The next deal has to clear the marks of the drop and to start again from the lower price,
    // although the last price shown was 400.
    table.AwaitTurn();
    EXPECT_FALSE(Sees("Pos1/droped") || Sees("dropMask"));
    EXPECT_TRUE(Sees("Pos1/Banker"));
    EXPECT_EQ(TextOf("dropMoneyText"), "200");
}

TEST_F(Rummy, AFailedShowPutsItsCardOnThePileAndTheOthersPlayOn) {
    StartDealOfThree();
    table.DrawFromStock();
    // Nothing has been grouped, so the show fails and costs the full 80 points: 20,000 - 800 =
    // 19,200. A third player is needed here, since with a single rival the deal would end at once.
    table.Show(Id("KS"));
    Click("confirmBtn");
    Step(0.6);
    EXPECT_TRUE(Sees("dropMask"));
    EXPECT_EQ(table.PileTop(), Id("KS"));
    EXPECT_TRUE(CardsAreTheServers());
    EXPECT_EQ(TextOf("Pos1/Money"), "19,200");
    Until("Pos4/surplueTime");
}

TEST_F(Rummy, TheStandInHidesHandsAndTakesNoCardOnTrust) {
    StartDeal();
    Reconnect();
    // The reconnect brings a fresh snapshot, and the rival's cards must not be in it.
    EXPECT_THAT(Model().GetServerPlayer(Rival())->groups, IsEmpty());

    standin::RummyRoom& room = table.Room();
    // Three of these four moves must be refused: a discard before the draw, a second draw, and a
    // discard of the AH, which isn't in the hand. Only the first draw counts, so 13 cards become
    // 14.
    room.Discard(table.Own(), {.value = Id("3D")});
    room.DrawCard(table.Own(), {.value = 0});
    room.DrawCard(table.Own(), {.value = 0});
    room.Discard(table.Own(), {.value = Id("AH")});
    EXPECT_EQ(table.Own().deal.hand.Cards().size(), 14u);

    // The 5C goes out as the shown card, yet the claim names it again, leaves out the 3D and calls
    // the kings a pure sequence. The room has to check the claim against the hand, and the failed
    // show costs 800.
    room.Show(table.Own(), {.value = Id("5C")});
    cs_rummy_group_list claimed;
    for (const char* group : {"4C 5C 6C", "KC KD KS", "9S 7D JS", "4H 5H 6H 7H"}) {
        claimed.groups.push_back({.type = cs_rummy_group_type::pure_sequence, .cards = RummyCardsOf(group)});
    }
    room.Confirm(table.Own(), claimed);
    EXPECT_EQ(player().Gold(), 19200u);
}

TEST_F(Rummy, DraggingRegroupsDiscardsAndShows) {
    // The 5C is the own first draw. The KH' and the 2H' serve the two draws after it, so that the
    // own player can draw again in the next turn.
    StartDeal("5C KH' 2H'");
    const Vec2 slot = At("showHere").Position();
    const standin::RummyCards dealt = table.Hand();
    table.DragTo(table.Card("4C"), slot);
    Step(0.3);
    EXPECT_EQ(table.Hand(), dealt) << "with thirteen cards it goes back";
    EXPECT_EQ(table.Card("4C").LocalPosition().y, 0);

    table.DrawFromStock();
    // A card dropped on another goes in just before it. The 5C lands between 4C and 6C, and the KC
    // leaves the clubs for the diamonds, which turns the clubs into a run and the diamonds into an
    // invalid group.
    table.DragTo(table.Card("5C"), table.Card("6C").Position());
    table.DragTo(table.Card("KC"), table.Card("KD").Position());
    Settle();
    EXPECT_EQ(table.Own().deal.hand.Groups().at(0).cards, RummyCardsOf("4C 5C 6C"));
    EXPECT_EQ(table.Own().deal.hand.Groups().at(1).cards, RummyCardsOf("3D 7D KC KD"));
    EXPECT_EQ(TextOf("Tag0"), "Second sequence");
    EXPECT_EQ(TextOf("Tag1"), "Invalid");

    const Vec2 home = table.Card("3D").Position();
    // The slot asks before it shows a card. After btn1 the card has to return to the very place it
    // came from.
    table.DragTo(table.Card("3D"), slot);
    Click("message/btn1");
    Step(0.3);
    EXPECT_EQ(table.Card("3D").Position(), home);
    // A drag of 150 upwards, away from the slot, discards without a question.
    table.DragTo(table.Card("3D"), home + Vec2(0, 150));
    Step(0.5);
    EXPECT_EQ(table.PileTop(), Id("3D"));
    EXPECT_TRUE(CardsAreTheServers());

    // The own timer has to vanish first, or the wait for the turn could end in the turn that is
    // just closing.
    UntilGone("Pos1/surplueTime");
    table.AwaitTurn();
    table.DrawFromStock();
    table.DragTo(table.Card("KS"), slot);
    Click("message/btn2");
    Until("confirmBtn");
    Until(fmt::format("showHere/{}", Id("KS")));
}

TEST_F(Rummy, AJokerOnThePileMayBeTakenOnlyAsTheFirstCard) {
    // The joker lies open from the start, and the own hand is stacked first because the own player
    // makes the first move.
    table.Stack({table.kCut, "*", table.kHand, kSlowHand});
    table.Enter(1);
    table.AwaitTurn();
    table.DrawFromPile();
    EXPECT_EQ(table.Hand().back(), Id("*"));
    EXPECT_TRUE(Sees("discardPileImage"));
    // With fourteen cards a tap on the stock must send nothing. The one request stays the draw
    // from the pile, which carries 1 where a draw from the stock carries 0.
    Click("cardPaileItem");
    Settle();
    EXPECT_THAT(server().Bodies(Request::draw), ElementsAre(Bytes{1}));

    // The 7S is wild as the 7D is, but a player has discarded it, so it isn't the opening card any
    // more. Both pushes reach the client alone, and the count of requests shows that the tap was
    // held back there.
    player().Push(Push::discard_update, cs_rummy_discard_update{.player_id = Rival(), .card = Id("7S")});
    player().Push(Push::draw_player_update, cs_com_uint32{.value = player().Id()});
    Step(0.6);
    table.DrawFromPile();
    EXPECT_EQ(server().Bodies(Request::draw).size(), 1u);
}

TEST_F(Rummy, AnEmptyStockIsRefilledFromThePile) {
    StartDealOfThree();
    table.DrawFromStock();
    // The stock is emptied after the own draw, so the next player is the one who finds it empty.
    // The 3D, discarded last, stays on the pile as its only card when the rest goes back to the
    // stock.
    table.Room().ShortenStock(0);
    table.Discard(Id("3D"));
    UntilGone("cardPaileItem");
    Step(2);
    EXPECT_TRUE(Heard("rummy_card_pile"));
    EXPECT_TRUE(Sees("cardPaileItem"));
    EXPECT_THAT(Model().discardPile, ElementsAre(Id("3D")));
    table.AwaitTurn();
    EXPECT_TRUE(CardsAreTheServers());
}

TEST_F(Rummy, PushesThatOvertakeTheirAnimationsLoseNoCard) {
    StartDealOfThree();
    standin::RummyRoom& room = table.Room();
    // The moves go straight to the room, and the loops advance the server instead of stepping the
    // client. That way several pushes are waiting while the client still has earlier moves to
    // animate.
    room.DrawCard(table.Own(), {.value = 0});
    room.ShortenStock(0);
    room.Discard(table.Own(), {.value = Id("4H")});
    while (!room.MustDraw(table.Own())) server().Advance(0.5);
    room.DrawCard(table.Own(), {.value = 0});
    room.Show(table.Own(), {.value = Id("KS")});
    // A claim without groups fails, so the KS moves from the slot to the pile. The loop then runs
    // until another card covers it, and by the end the slot has to be empty on screen too.
    room.Confirm(table.Own(), {});
    while (room.Pile().front() == Id("KS")) server().Advance(0.1);
    Step(1.2);
    EXPECT_TRUE(CardsAreTheServers());
    EXPECT_EQ(At("showHere").ChildCount(), 0);
}

TEST_F(Rummy, MissedTurnsDiscardTheDrawnCardAndCostTheSeat) {
    StartDeal();
    table.DrawFromStock();
    // The question of dropping is left unanswered. It has to close when the turn runs out, and the
    // card just drawn, the 5C, goes to the pile in the player's place.
    Click("dropBtn");
    UntilGone("message");
    EXPECT_EQ(table.PileTop(), Id("5C"));
    Until("UIMain", 100);
    EXPECT_EQ(player().Gold(), 19600u);
}

TEST_F(Rummy, AReconnectRestoresEveryState) {
    // One room is carried through its states in order, with a cut in each. The deck has to be
    // stacked once the robot is in but before the deal begins, as later cards would already be
    // drawn.
    table.Enter(0);
    Reconnect();
    EXPECT_EQ(TextOf("waitText"), "Waiting for other players…");

    table.Room().AddRobot();
    table.Stack({table.kCut, table.kOpen, kSlowHand, table.kHand, "KH' 5C"});
    Reconnect();
    EXPECT_TRUE(Sees("startingText"));
    EXPECT_FALSE(Sees("waitObj"));

    Until("cardPaileItem");
    Reconnect();
    ASSERT_EQ(Model().state, State::deal);
    EXPECT_TRUE(CardsAreTheServers());
    EXPECT_TRUE(Sees(fmt::format("deckPileParent/{}", Id(table.kCut))));

    table.AwaitTurn();
    table.DrawFromStock();
    GroupTheMelds();
    Settle();
    Reconnect();
    // The groups come back in the order in which the screen had them, but each is sorted anew: 9S
    // 7D JS returns as 7D 9S JS. The drawn card still counts, hence the price of 400.
    EXPECT_EQ(table.Hand(), RummyCardsOf("4H 5H 6H 7H 7D 9S JS KC KD KS 4C 5C 6C 3D"));
    EXPECT_EQ(TextOf("dropMoneyText"), "400");
    EXPECT_TRUE(Sees("Pos1/surplueTime"));

    table.Show(Id("3D"));
    Reconnect();
    ASSERT_EQ(Model().state, State::player_confirm);
    EXPECT_TRUE(Sees(fmt::format("showHere/{}", Id("3D"))));
    EXPECT_FALSE(IsEnabled("dropBtn"));
    Click("confirmBtn");
    Settle();
    Reconnect();
    ASSERT_EQ(Model().state, State::confirm);
    EXPECT_TRUE(Sees("Pos1/winnerObj"));
    // The winner has declared already, so the button shows but can't send a second claim.
    EXPECT_TRUE(Sees("confirmBtn") && !IsEnabled("confirmBtn"));
    EXPECT_FALSE(Sees("showBtn"));
    Until("UIRummyReslut");
    EXPECT_EQ(Spinners(), 0);
}

TEST_F(Rummy, ASnapshotOfTheDealOnTheOwnTurnLetsThePlayerDrop) {
    StartDeal();
    // The snapshot is put together from the client's own model, so it changes no card. What it
    // tests is that a deal which arrives as a snapshot, with the own turn running, opens the drop
    // just as a turn push does.
    cs_rummy_room snapshot{.type = Model().roomId,
                           .state = State::deal,
                           .special_card = Model().specialCard,
                           .draw_player_id = player().Id(),
                           .discard_pile = Model().discardPile,
                           .is_first = true};
    for (const auto& record : Model().ServerPlayers()) snapshot.players.push_back(*record);
    player().Push(Push::room_update, snapshot);
    Settle();
    EXPECT_TRUE(IsEnabled("dropBtn"));
}

TEST_F(Rummy, ALoserCanStillDeclareAfterAReconnect) {
    StartDeal("AD 5S", kWinningHand);
    table.DrawFromStock();
    table.Discard(Id("AD"));
    Until("confirmBtn");
    Reconnect();
    Click("confirmBtn");
    Until("UIRummyReslut/Row2");
    // Nothing was grouped before the claim, so the dealt hand counts in full: 62 points, 620 gold.
    ExpectRow(2, "62", "620");
}

TEST_F(Rummy, LeavingOrSwitchingInADealAsksFirstAndCostsADrop) {
    StartDeal();
    // Rival() would name somebody at the new table after the change, so the id is kept now.
    const uint32_t formerRival = Rival();
    Click("ChangeBtn");
    EXPECT_THAT(TextOf("message/content"), HasSubstr("200"));
    Click("message/btn2");
    Until("UIComonChangeDesk");
    Until("startingText");
    EXPECT_EQ(TextOf("Pos1/Money"), "19,800");
    EXPECT_THAT(table.Hand(), IsEmpty());
    EXPECT_EQ(Model().GetServerPlayer(formerRival), nullptr);

    // The new table hasn't dealt yet, so leaving it costs nothing more than the 200 already paid.
    Click("ExitBtn");
    Until("UIMain");
    EXPECT_EQ(player().Gold(), 19800u);
}

// No other player's move changes what going costs, so the question stays, and a tap on its OK that is under
// way as another leaves or the turn passes on still takes the player away.
TEST_F(Rummy, TheQuestionOfLeavingOutlastsTheOthersMoves) {
    StartDealOfThree();
    table.DrawFromStock();
    table.Discard(Id("3D"));
    // The drawPlayerId can be 0 between two turns, which mustn't pass for a rival's turn. Two
    // rivals are needed, so that the turn can later pass from one to the other without reaching
    // the own player.
    Until("the next rival's turn", [&] { return Model().drawPlayerId != 0 && !Model().IsOwnTurn(); });
    const uint32_t rival = Model().drawPlayerId;
    Click("ExitBtn");
    const Vec2 ok = At("message/btn2").WorldBox().Center();
    stage().input().PointerDown(ok);
    player().Push(Push::loss_player,
                  cs_rummy_point{.player_id = 7, .point = 20, .loss_type = cs_rummy_loss_type::leave});
    Until("the turn to pass on", [&] { return Model().drawPlayerId != rival; });
    ASSERT_FALSE(Model().IsOwnTurn());
    stage().input().PointerUp(ok);
    Settle();
    EXPECT_THAT(server().Bodies(Request::leave), ElementsAre(Bytes{}));
    Until("UIMain");
    // The player has drawn in this deal, so leaving costs 40 points, 400 gold.
    EXPECT_EQ(player().Gold(), 19600u);
}

TEST_F(Rummy, OnlyTheOwnChangeOfTableTakesThePlayerAway) {
    StartDealOfThree();
    const auto loses = [this](uint32_t id, cs_rummy_loss_type type) {
        player().Push(Push::loss_player, cs_rummy_point{.player_id = id, .point = 20, .loss_type = type});
    };
    // Each loss is 20 points at 10 gold, so the two together fill the pool with 400. Neither may
    // open the panel for a change of table, though the first has the type of one.
    loses(Rival(), cs_rummy_loss_type::change);
    loses(7, cs_rummy_loss_type::drop);
    Step(2.6);
    EXPECT_FALSE(Sees("Pos4/detailObj") || Sees("UIComonChangeDesk"));
    EXPECT_EQ(TextOf("goldPoolText"), "400");

    loses(player().Id(), cs_rummy_loss_type::change);
    Until("UIComonChangeDesk");
    UntilGone("UIComonChangeDesk");
    Settle();
    loses(player().Id(), cs_rummy_loss_type::leave);
    Until("UIMain");
}

TEST_F(Rummy, PushesQueuedForOneTableNeverReachTheNext) {
    StartDeal();
    // The order matters: the leave stands in the queue behind the change, so it belongs to the
    // table that is being left. Carried over, it would take the player away from the next one.
    player().Push(Push::change_room, cs_com_error{});
    player().Push(Push::leave_room, cs_rummy_leave{.player_id = player().Id()});
    Step(3);
    EXPECT_TRUE(CardsAreTheServers());
}

TEST_F(Rummy, OddPushesLeaveTheTableSound) {
    StartDeal();
    const standin::RummyCards dealt = table.Hand();
    // The AH isn't in the own hand. The pile follows the server, while the hand keeps its thirteen
    // cards and can still be dragged.
    player().Push(Push::discard_update,
                  cs_rummy_discard_update{.player_id = player().Id(), .card = Id("AH")});
    Settle();
    EXPECT_EQ(table.Hand(), dealt);
    EXPECT_EQ(table.PileTop(), Id("AH"));
    EXPECT_FALSE(Model().dontDragCard);

    // No entry in this list has is_win set, so there is no winner to show and no result may open.
    const cs_rummy_audit unwon{.player = Model().GetSelfServerPlayer()->player, .gold = 50};
    player().Push(Push::audit_update, cs_rummy_audit_list{.list = {unwon}});
    Step(4);
    EXPECT_FALSE(Sees("UIRummyReslut"));
    EXPECT_EQ(Model().winPlayer, 0u);

    // 80 points at 100,000,000 come to 8,000,000,000, more than 32 bits hold. The pool must show
    // it in full, as 800 crore of ten million each, while the player's money stops at 0.
    Model().roomInfo.per_num = 100'000'000;
    player().Push(
        Push::loss_player,
        cs_rummy_point{.player_id = player().Id(), .point = 80, .loss_type = cs_rummy_loss_type::loss});
    Until("goldPoolObj");
    EXPECT_EQ(TextOf("Pos1/Money"), "0");
    EXPECT_EQ(TextOf("goldPoolText"), "800Cr");
}

TEST_F(Rummy, ThePopupsListThePileAndTheRules) {
    StartDeal();
    for (const uint8_t card : RummyCardsOf("* AD 9D'")) {
        player().Push(Push::discard_update, cs_rummy_discard_update{.player_id = Rival(), .card = card});
    }
    Settle();
    Click("showDiscardBtn");
    Settle();
    std::vector<std::string> listed;
    for (Node* node : VisibleNodes("cardParentList")) {
        if (const Text* rank = node->Get<Text>()) listed.push_back(rank->GetText());
    }
    // The second nine is the card that opened the pile. The joker has no rank to print, so four
    // cards give three texts.
    EXPECT_THAT(listed, ElementsAre("9", "A", "9"));
    EXPECT_TRUE(Sees("Empty1") && !Sees("Empty2") && Sees("Empty4"));
    Click("UIRummyDesk/closeBtn");

    Click("infoBtn");
    Settle();
    // The most a player can lose is 80 points, 800 gold, and the highest winnings shown are five
    // times that.
    EXPECT_EQ(TextOf("maxWinningsValue"), "4,000");
    EXPECT_THAT(TextOf("UIRummyTips/tipText"), HasSubstr("800"));
}

TEST_F(Rummy, AResultPutsTheWinnerFirstAndSpacesTheGroupsByTheirCount) {
    using enum cs_rummy_group_type;
    StartDeal();
    struct Laid {
        uint8_t id;
        cs_rummy_group_type type;
        std::string_view cards;
    };
    const auto audit = [](const cs_rummy_player& player, std::vector<Laid> laid, bool isWin) {
        cs_rummy_audit audit{.player = player.player, .point = 9, .is_win = isWin, .gold = 90};
        for (const Laid& group : laid)
            audit.groups.push_back({.id = group.id, .type = group.type, .cards = RummyCardsOf(group.cards)});
        return audit;
    };
    // The loser comes first in the list, so the rows prove that the result is sorted by the
    // winner. The groups hold 3 + 3 + 3 + 2 + 2 = 13 cards for the winner and 3 + 1 = 4 for the
    // loser.
    cs_rummy_audit_list result{.list = {audit(*Model().GetSelfServerPlayer(),
                                              {{1, impure_sequence, "4C 5C *"}, {2, none, "9D"}}, false),
                                        audit(*Model().GetServerPlayer(Rival()),
                                              {{0, pure_sequence, "2H 3H 4H"},
                                               {1, impure_sequence, "7S 8S *'"},
                                               {2, pure_set, "QC QD QS"},
                                               {3, none, "5D 6D"},
                                               {4, none, "KH KS"}},
                                              true)}};
    result.list[1].player.name = "अर्जुन";
    player().Push(Push::audit_update, result);
    Until("UIRummyReslut/Row2");

    // The card's x, and the colours of the group labels.
    const auto row = [this](int number) {
        std::vector<float> xs;
        std::vector<std::string> labels;
        for (Node* node : VisibleNodes(fmt::format("Row{}/cardParent", number))) {
            if (node->Get<UIRummyCard>()) xs.push_back(node->LocalPosition().x);
            if (node->Name() == "cardType") labels.push_back(node->Get<Image>()->GetSprite()->name);
        }
        return std::pair(xs, labels);
    };
    const auto [winner, winnerLabels] = row(1);
    const auto [loser, loserLabels] = row(2);
    ASSERT_EQ(winner.size(), 13u);
    ASSERT_EQ(loser.size(), 4u);
    // Index 2 is the last card of the first group and index 3 the first of the second. The usual
    // step from card to card is 30, and the gap of the groups is added to it.
    EXPECT_FLOAT_EQ(winner[3] - winner[2], 30 + 34) << "five groups stand closer";
    EXPECT_FLOAT_EQ(loser[3] - loser[2], 30 + 40);
    EXPECT_FLOAT_EQ(loser[0] - winner[0], -40) << "a first group id above 0 starts a step to the left";
    // Groups of type none carry no label, which leaves three of five for the winner and one of two
    // for the loser.
    EXPECT_THAT(winnerLabels, ElementsAre("card_green", "card_green", "card_green"));
    EXPECT_THAT(loserLabels, ElementsAre("card_yellow")) << "no pure sequence";
    EXPECT_FALSE(Sees("Row2/winObj"));
    EXPECT_EQ(TextOf("Row1/name"), HindiCorrector::Correct("अर्जुन"));
}

TEST_F(Rummy, ALatecomerWaitsForTheNextDeal) {
    standin::Account& other = server().AccountOf({.key = "an early bird"});
    table.Enter(1);
    standin::RummyRoom& room = table.Room();
    // The second account keeps the room going when the own player leaves, so that the deal can
    // start without them and the reference to the room stays good.
    room.Enter(other);
    Click("ExitBtn");
    Until("UIMain");
    Until("the deal", [&] { return room.State() == State::deal; });

    table.Enter(1);
    EXPECT_EQ(TextOf("waitText"), "You will join the next round");
    EXPECT_FALSE(Sees("buttonBtns"));
    // Without the other account only the robot is left in the deal. That ends it, and the next one
    // takes the own player in.
    room.Remove(*room.FindMember(other.Id()));
    table.AwaitTurn();
    EXPECT_TRUE(CardsAreTheServers());
    EXPECT_FALSE(Sees("waitObj"));
}

}  // namespace
}  // namespace cardhall

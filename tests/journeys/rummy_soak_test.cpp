/*
 * Plays many Rummy deals against robots and checks after each wait that the client's hand and pile
 * are those of the server. PlayDeal lets time pass until the server wants a draw or a confirmation
 * from the player, then hands over to TakeTurn or Declare. Both take their decisions from the
 * server's own strategy and judge but carry them out by clicks and drags, with a few random drops,
 * reconnects and wrong shows mixed in. Gold is compared between deals.
 */
#include "core/number_format.h"
#include "standin/games/rummy/strategy.h"
#include "tests/journeys/rummy_journey.h"
#include "tests/support/soak.h"

namespace cardhall {
namespace {

// Deal after deal against lively robots, mostly well played. In every third deal the server runs on by itself
// between the own turns, so that its pushes arrive in bursts.
class RummySoak : public RummyJourney {
protected:
    bool Sometimes(double chance) { return dice.Chance(chance); }
    standin::RummyCards Held() { return table.Own().deal.hand.Cards(); }
    bool IsAwaited() { return table.Room().MustDraw(table.Own()) || table.Room().MustConfirm(table.Own()); }

    void PlayDeal(bool inBursts) {
        standin::RummyRoom& room = table.Room();
        const auto passTime = [&] { inBursts ? server().Advance(0.2) : StepFrame(0.05); };
        while (room.State() == State::ready) passTime();
        while (room.State() != State::ready && !HasFatalFailure()) {
            if (!IsAwaited()) {
                passTime();
                continue;
            }
            // In a burst deal only the server's clock has moved, so the client must first play out
            // what has piled up before the two can be compared.
            if (inBursts) CatchUp();
            Settle();
            ASSERT_TRUE(CardsAreTheServers());
            room.MustDraw(table.Own()) ? TakeTurn(inBursts) : Declare();
        }
    }

    // The deal is the longest thing that can still be playing.
    void CatchUp() {
        Step(1);
        Until(
            "the cards to land",
            [this] { return CardsAreTheServers() && At("changeCardPileObj").ChildCount() == 0; }, 9);
        Until(
            "the deal to end", [this] { return !TextOf("scoreText").empty(); }, 9);
    }

    void TakeTurn(bool inAHurry) {
        ++turns;
        const standin::RummyJudge& judge = table.Room().Judge();
        if (Sometimes(0.02)) {
            Click("dropBtn");
            Click("message/btn2");
            return Settle();
        }
        if (Sometimes(0.03)) {
            steps::CutAndRelogin(*this);
            Step(0.3);
            ASSERT_TRUE(CardsAreTheServers());
        }
        // Moving a card by hand may change the order but not the set of cards, which is what the
        // later checks compare.
        if (Sometimes(0.3)) table.DragTo(table.Card(Held().front()), table.Card(Held().back()).Position());
        Step(0.25);

        const bool takesOpen = table.Room().MayTakeOpenCard() && WantsCard(judge, Held(), table.PileTop());
        if (inAHurry && !takesOpen && Sometimes(0.3)) return DiscardWhileDrawing();
        takesOpen ? table.DrawFromPile() : table.DrawFromStock();
        ASSERT_TRUE(CardsAreTheServers());

        standin::RummyCards rest = Held();
        const uint8_t spare = ChooseDiscard(judge, rest);
        std::erase(rest, spare);
        // The hand is judged without the spare card, as it would be shown. A winning one is always
        // shown, and about one in fifty of the others too, which makes a wrong show.
        if (!judge.IsWinning(Arrange(judge, rest)) && !Sometimes(0.02)) return table.Discard(spare);
        table.Show(spare);
    }

    void DiscardWhileDrawing() {
        // Picked before the draw, so it is a card already held. The discard then follows without
        // waiting for the drawn card to land.
        const uint8_t card = table.Hand().front();
        Click("cardPaileItem");
        Settle();
        table.Choose({card});
        Click("disCardBtn");
        Settle();
    }

    void Declare() {
        const standin::RummyJudge& judge = table.Room().Judge();
        for (const cs_rummy_group& group : Arrange(judge, Held())) {
            if (group.type != cs_rummy_group_type::none) table.Group(group.cards);
        }
        Settle();
        // The penalty on screen stops at 80: cards worth 95 read 80.
        EXPECT_EQ(TextOf("scoreText"),
                  std::to_string(std::min(judge.Penalty(table.Own().deal.hand.Groups()), 80)));
        Click("confirmBtn");
        Settle();
    }

    standin::Dice dice{7};
    int turns = 0;
};

TEST_F(RummySoak, TheHandThePileAndTheGoldStayTheServers) {
    player().SetGold(150'000);
    table.Enter(4);
    table.Game().Lively = true;
    int won = 0;
    const int deals = SoakRounds();
    for (int deal = 0; deal < deals && !HasFailure(); ++deal) {
        SCOPED_TRACE(fmt::format("deal {}", deal));
        const uint64_t before = player().Gold();
        PlayDeal(deal % 3 == 2);
        won += player().Gold() > before;
        // Now and then the next deal runs into what is left of this one.
        if (deal % 6 == 1) continue;
        Until(
            "the next countdown", [this] { return Sees("startingText"); }, 7);
        Step(0.2);
        EXPECT_EQ(TextOf("Pos1/Money"), Util::FormatGold(player().Gold()));
        EXPECT_EQ(Model().GetSelfServerPlayer()->gold, player().Gold());
        EXPECT_EQ(Spinners(), 0);
    }
    EXPECT_LT(won, deals / 2) << "the robots should win their share";
    RecordProperty("turns", turns);
    RecordProperty("won", won);
}

}  // namespace
}  // namespace cardhall

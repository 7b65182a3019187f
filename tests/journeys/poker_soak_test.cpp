/*
 * Plays hand after hand with random moves and checks that client and server agree on the money.
 * Each 0.1 second step clicks at most one thing that the table offers, be it the buy-in, the peek
 * or a turn, until the server reaches the audit. The stacks are then compared twice, once when the
 * pot is paid out and again when the next hand gets ready.
 */
#include "net/local_player.h"
#include "tests/journeys/poker_journey.h"
#include "tests/support/soak.h"

namespace cardhall {
namespace {

// Clicks at random whatever the table offers, among robots who play as they see fit.
class PokerSoak : public PokerJourney {
protected:
    PokerSoak() : PokerJourney(8) {}

    void ClickSomething() {
        if (Sees("joinTableObj")) {
            Click("joinTableObj/slider", {static_cast<float>(_dice.Real(0.02, 0.3)), 0.5f});
            steps::poker::BuyIn(*this);
        } else if (Sees("lookCardObj/Right")) {
            Drag("lookCardObj", {static_cast<float>(_dice.Real(30, 300)) * (_dice.Chance(0.8) ? 1 : -1), 0});
        } else if (IsEnabled("foldBtn")) {
            TakeTurn();
        } else if (_dice.Chance(0.002) && CanReach(At("watchBtn"))) {
            Click("watchBtn");
        }
    }

    void TakeTurn() {
        Names offered;
        // Names listed twice are twice as likely: with check, raise, all-in and fold on offer,
        // check is drawn two times in five.
        for (const char* button : {"checkBtn", "callBtn", "checkBtn", "callBtn", "ruseBtn", "allBtn"}) {
            if (IsEnabled(button)) offered.push_back(button);
        }
        ASSERT_FALSE(offered.empty()) << "only fold is left";
        offered.push_back("foldBtn");
        Click(offered[_dice.Index(offered.size())]);
        if (Sees("ruseObj")) {
            Click(_dice.Chance(0.1) ? "maxBtn" : fmt::format("btnParent/{}", _dice.Index(2)));
            Click("ruseObj/ruseBtn");
        }
        Settle();
        // An accepted move passes the turn on, so the player must no longer be the one to bet.
        ASSERT_NE(room().Bettor(), player().Id()) << "the move was refused";
    }

    void PlayUntil(Phase phase) {
        for (int steps = 0; room().State() != phase && !HasFailure(); ++steps) {
            // At 0.1 seconds a step this allows at least 600 seconds of play.
            ASSERT_LT(steps, 6000) << "the table is stuck";
            ClickSomething();
            Step(0.1);
        }
    }

    standin::Dice _dice{8};
};

TEST_F(PokerSoak, TheStacksStayTrueOverManyHands) {
    steps::EnterRoom(*this, E_g_game_type::poker, 1);
    for (int hand = 0; hand < SoakRounds() && !HasFailure(); ++hand) {
        SCOPED_TRACE(hand);
        // Topped up between hands, so that a player who has lost a stack can buy in again.
        if (player().Gold() < 10'000) player().AddGold(20'000);
        PlayUntil(Phase::audit);

        // First by the client's own books, and then as the server confirms them.
        Until(
            "the payout", [&] { return TextOf("totalBetText") == "0"; }, 60);
        ASSERT_EQ(room().State(), Phase::audit);
        ExpectTrueStacks();
        AwaitState(Phase::ready);
        ExpectTrueStacks();
        EXPECT_EQ(Me().Ps.gold, player().Gold());
        EXPECT_EQ(Spinners(), 0);
        EXPECT_FALSE(Sees("Card") || Sees("JettomItem"));
    }
}

}  // namespace
}  // namespace cardhall

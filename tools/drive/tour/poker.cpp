/*
 * Plays one hand of poker from taking a seat to the showdown, then looks at the rules and the help
 * between hands. The deck and the robots' decisions are fixed beforehand, so that the hand reaches
 * the stages to be pictured. The stages must run in this order, as each starts from the state the
 * last one left the table in.
 */
#include "tools/drive/poker_steps.h"
#include "tools/drive/tour/chapters.h"

namespace cardhall::tour {
namespace {

using namespace steps::poker;
using Phase = cs_poker_room_state;

// The first robot to speak gives up, and the others stay to the end.
standin::poker::Decision OneFolds(const standin::poker::Holdem& hand) {
    // Folds only while all seats are still in. After the first fold Standing() is below kSeats, so
    // the later decisions are calls and the hand goes on to the showdown.
    return {hand.Standing() == standin::kSeats ? standin::poker::Move::Fold : standin::poker::Move::Call};
}

void SitDown(Tour& tour) {
    tour.Until("joinTableObj");
    tour.Step(0.3);
    tour.Picture("UIPokerPanel-buy-in");
    // Closing the buy-in leaves the player watching. The click on a seat below starts it again.
    tour.Click("joinTableObj/closeBtn");
    tour.Picture("UIPokerPanel-watching");
    tour.Click("Pos5/sideObj");
    BuyIn(tour);

    AwaitState(tour, Phase::deal);
    tour.Step(1);
    tour.Picture("UIPokerPanel-deal");
    tour.Until("lookCardObj/Right");
    tour.Drag("lookCardObj", {160, 0});
    tour.Step(0.25);
    tour.Picture("UIPokerPanel-peek");
}

void Bet(Tour& tour) {
    AwaitTurn(tour);
    tour.Step(3);
    tour.Picture("UIPokerPanel");
    tour.Click("ruseBtn");
    tour.Click("btnParent/0");
    tour.Step(0.4);
    tour.Picture("UIPokerPanel-raise");
    // Two buttons are named ruseBtn: the first opened the choice of raises, and this one, told
    // apart by its parent, confirms it.
    tour.Click("ruseObj/ruseBtn");

    AwaitState(tour, Phase::flop);
    tour.Step(0.85);
    tour.Picture("UIPokerPanel-turning");
    AwaitTurn(tour);
    tour.Picture("UIPokerPanel-flop");
    // The raise was made before the flop, so three rounds of betting are left: flop, turn and
    // river.
    for (int street = 0; street < 3; ++street) StayIn(tour);
}

void ShowDown(Tour& tour) {
    AwaitState(tour, Phase::audit);
    tour.Step(5.2);
    tour.Picture("UIPokerPanel-showdown");
    tour.Until("Pos1/WinNum");
    tour.Step(0.6);
    tour.Picture("UIPokerPanel-winner");
}

}  // namespace

void Poker(Tour& tour) {
    steps::ReachLobby(tour, static_cast<LanguageEnum>(tour.Language));
    // Fifteen cards: two for each of five hands and five for the board. Adding or removing one
    // shifts all that follow.
    tour.server().Get<standin::PokerGame>().Deck.Stack(
        standin::Cards("9C 9D JH 10H 4C 7D AS KH QS QD KS 8H AD 3C KD"));
    steps::EnterRoom(tour, E_g_game_type::poker, 1);
    // Set before the player sits down, so that it holds from the first hand the player is dealt.
    Room(tour).RobotsPlay = OneFolds;
    SitDown(tour);
    Bet(tour);
    ShowDown(tour);

    AwaitState(tour, Phase::ready);
    tour.Click("infoBtn");
    tour.Picture("UIAbTips-poker");
    tour.Click("UIAbTips/okBtn");
    tour.Click("HelpBtn");
    tour.Picture("UIPokerPanel-help");
}

}  // namespace cardhall::tour

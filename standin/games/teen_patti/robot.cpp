#include "standin/games/teen_patti/robot.h"

namespace cardhall::standin::teenpatti {
namespace {

constexpr double kLooks = 0.55, kBluffs = 0.12, kRaisesBlind = 0.15;
// The strength that it takes to stay in, at first and more with every bet; and to raise.
constexpr double kToStay = 0.3, kMoreEachBet = 0.08, kAlwaysStays = 0.85, kToRaise = 0.78;

}  // namespace

Move ChooseMove(const Situation& situation, Dice& dice) {
    if (!situation.canPay) return Move::Pack;
    if (!situation.hand) {
        if (dice.Chance(kLooks)) return Move::Look;
        return situation.canRaise && dice.Chance(kRaisesBlind) ? Move::Raise : Move::Chaal;
    }

    const double strength = Strength(*situation.hand);
    const double needed = std::min(kToStay + kMoreEachBet * situation.bets, kAlwaysStays);
    if (strength < needed && !dice.Chance(kBluffs)) return Move::Pack;
    // The longer the round, the keener it is to end it.
    const double keenness = 0.15 + 0.15 * situation.bets;
    if (situation.canShow && dice.Chance(keenness)) return Move::Show;
    if (situation.canSideShow && dice.Chance(keenness)) return Move::SideShow;
    return situation.canRaise && strength > kToRaise && dice.Chance(0.5) ? Move::Raise : Move::Chaal;
}

bool AcceptsSideShow(const HandValue& hand, Dice& dice) {
    return dice.Chance(0.35 + 0.55 * Strength(hand));
}

}  // namespace cardhall::standin::teenpatti

#pragma once

#include "standin/dice.h"
#include "standin/games/teen_patti/hands.h"

namespace cardhall::standin::teenpatti {

enum class Move { Look, Pack, Chaal, Raise, Show, SideShow };

// What a robot knows on its turn.
struct Situation {
    // Only once it has looked.
    std::optional<HandValue> hand;
    // The bets that it has made in this round, after the boot.
    int bets = 0;
    bool canPay = false, canRaise = false, canShow = false, canSideShow = false;
};

// A robot plays blind for a turn or two, and then as far as its cards are good, with the odd bluff.
Move ChooseMove(const Situation& situation, Dice& dice);
bool AcceptsSideShow(const HandValue& hand, Dice& dice);

}  // namespace cardhall::standin::teenpatti

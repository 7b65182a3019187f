#pragma once

#include "standin/dice.h"
#include "standin/games/poker/holdem.h"

namespace cardhall::standin::poker {

// What a robot does on its turn. It sees only its own cards and the board, and bluffs now and then.
Decision Decide(const Holdem& hand, Dice& dice);

}  // namespace cardhall::standin::poker

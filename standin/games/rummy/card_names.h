#pragma once

#include "standin/games/rummy/judge.h"

namespace cardhall::standin {

// The ids of Rummy cards as people write them: RummyCardsOf("AS 10H * 10H'"). A star is a printed joker, and
// a prime marks the card of the second deck.
RummyCards RummyCardsOf(std::string_view names);

inline uint8_t RummyCardOf(std::string_view name) {
    return RummyCardsOf(name).at(0);
}

}  // namespace cardhall::standin

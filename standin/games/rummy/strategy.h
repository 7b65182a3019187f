#pragma once

#include "standin/games/rummy/judge.h"

// How a robot plays Rummy. It sees only its own cards and the top of the open pile.
namespace cardhall::standin {

// The cheapest way to lay the cards down: the melds, and then whatever is left as one group.
RummyGroups Arrange(const RummyJudge& judge, const RummyCards& hand);

// The card that a hand of fourteen misses least.
uint8_t ChooseDiscard(const RummyJudge& judge, const RummyCards& hand);

// Whether the open card brings a hand of thirteen nearer to a show.
bool WantsCard(const RummyJudge& judge, const RummyCards& hand, uint8_t card);

// No meld and no joker: a hand to drop before it costs more.
bool IsHopeless(const RummyJudge& judge, const RummyCards& hand);

}  // namespace cardhall::standin

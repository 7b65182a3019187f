#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/poker.h"

// What the Poker table works out for itself. It only decides what to offer: the server decides the game.
namespace cardhall::poker {

// Seated, and dealt into the hand.
inline bool IsPlaying(const cs_poker_player& player) {
    return !player.is_watch && !player.is_wait;
}

// The two largest stacks at the table bound what anyone can win or lose.
struct StackLead {
    // Whose stack is strictly the largest; 0 when the two largest are equal.
    uint32_t maxGoldPlayerId = 0;
    // The second largest stack.
    uint64_t turnSecondNum = 0;

    bool operator==(const StackLead&) const = default;
};

// None with fewer than two players.
std::optional<StackLead> LeadOf(std::vector<const cs_poker_player*> players);

// What the action bar offers on the own turn. Check and call share one place.
struct Actions {
    bool fold = false, check = false, call = false, raise = false, allIn = false;
    uint64_t owed = 0;

    bool operator==(const Actions&) const = default;
};

Actions ActionsOf(const cs_poker_player& player, uint64_t betLevel, StackLead lead);

// That fraction of an amount, rounded down. It is exact at both ends, whatever the amount.
uint64_t ShareOf(uint64_t amount, float fraction);

// The small and the big blind: "50/100".
std::string BlindsText(uint64_t smallBlind);

// The largest buy-in. A limit of 0 is no limit.
uint64_t MaxBuyIn(uint64_t gold, uint32_t maxLimit);
// The buy-in with the slider at `position`, from 0 to 1.
uint64_t BuyIn(uint64_t gold, uint32_t minLimit, uint32_t maxLimit, float position);

// How a turn's ring starts and how long it runs.
struct RingRun {
    float fill = 1;
    float seconds = 0;
};

// `seconds` is what is left of the turn, or 0 for all of it.
RingRun RingFor(float seconds, float turnSeconds);

}  // namespace cardhall::poker

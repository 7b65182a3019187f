#pragma once

#include <map>
#include <optional>

#include "standin/games/poker/hands.h"

namespace cardhall::standin::poker {

// What one player has put into a hand, and what they hold at its end.
struct Claim {
    uint32_t playerId = 0;
    uint64_t paid = 0;
    // None for a player who has folded.
    std::optional<Rank> rank;
};

struct Payout {
    // The winners of the main pot, then of each side pot.
    std::vector<std::vector<uint32_t>> pots;
    std::map<uint32_t, uint64_t> won;
};

// Shares out all that was paid. The claims come in order from the dealer's left, which is where odd chips go.
// Chips that nobody matched come back as a pot of their own.
Payout SharePots(std::span<const Claim> claims);

}  // namespace cardhall::standin::poker

/*
 * Splits what was paid into layers, one for each different amount paid by a player who has not
 * folded. PaidBetween adds up a layer, and WinnersAt picks the best hands among those who paid up
 * to its top.
 */
#include "standin/games/poker/pots.h"

#include <algorithm>
#include <set>

namespace cardhall::standin::poker {
namespace {

std::vector<uint32_t> WinnersAt(std::span<const Claim> claims, uint64_t level) {
    std::vector<uint32_t> winners;
    std::optional<Rank> best;
    for (const Claim& claim : claims) {
        if (!claim.rank || claim.paid < level || claim.rank < best) continue;
        // A better hand replaces the winners so far; an equal one joins them.
        if (claim.rank > best) winners.clear();
        best = claim.rank;
        winners.push_back(claim.playerId);
    }
    return winners;
}

uint64_t PaidBetween(std::span<const Claim> claims, uint64_t floor, uint64_t ceiling) {
    uint64_t sum = 0;
    // Between 50 and 100, a player who paid 70 adds 20, and one who paid 30 adds nothing.
    for (const Claim& claim : claims) sum += std::clamp(claim.paid, floor, ceiling) - floor;
    return sum;
}

}  // namespace

Payout SharePots(std::span<const Claim> claims) {
    std::set<uint64_t> levels;
    for (const Claim& claim : claims) {
        if (claim.rank) levels.insert(claim.paid);
    }

    Payout payout;
    uint64_t floor = 0;
    // Payments of 50, 100 and 100 make a main pot of 150 and a side pot of 100.
    for (const uint64_t level : levels) {
        // The last pot also takes what a player who folded had paid beyond it.
        const uint64_t chips = PaidBetween(claims, floor, level == *levels.rbegin() ? UINT64_MAX : level);
        const std::vector<uint32_t> winners = WinnersAt(claims, level);
        for (size_t i = 0; i < winners.size(); ++i) {
            payout.won[winners[i]] += chips / winners.size() + (i < chips % winners.size() ? 1 : 0);
        }
        payout.pots.push_back(winners);
        floor = level;
    }
    return payout;
}

}  // namespace cardhall::standin::poker

/*
 * Stateless helpers that find a stake, work out winnings and place the needle from their arguments
 * alone.
 */
#include "games/wheel/rules.h"

#include <algorithm>

#include "tablegame/rules.h"

namespace cardhall::wheel {

const cs_dwcp_bet* GetBet(const std::vector<cs_dwcp_bet>& bets, uint8_t id) {
    const auto bet = std::ranges::find(bets, id, &cs_dwcp_bet::id);
    return bet != bets.end() ? &*bet : nullptr;
}

uint64_t WinOf(const cs_dwcp_bet& bet) {
    return table::Times(bet.num, bet.multiple);
}

uint64_t TotalWin(const std::vector<cs_dwcp_bet>& bets) {
    uint64_t total = 0;
    for (const cs_dwcp_bet& bet : bets) total += WinOf(bet);
    return total;
}

float NeedleAngle(int sector, uint32_t seconds) {
    // Sector 0 with 2 seconds gives 45 + 720 = 765, and half a sector more makes -787.5. The
    // 64-bit product keeps long spins from wrapping.
    const int64_t degrees = kSectorDegrees * (sector + 1) + int64_t{360} * seconds;
    return -static_cast<float>(degrees) - kSectorDegrees / 2.f;
}

}  // namespace cardhall::wheel

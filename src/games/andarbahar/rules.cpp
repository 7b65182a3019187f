/*
 * Holds the sums and tests of the game as free functions without state of their own. Book is the
 * one that changes its argument; the rest only compute. The model, the betting panel and the
 * settlement share them.
 */
#include "games/andarbahar/rules.h"

#include <algorithm>

#include "tablegame/rules.h"

namespace cardhall::andarbahar {

bool IsBetting(cs_ab_room_state state) {
    return state == cs_ab_room_state::first_bet || state == cs_ab_room_state::second_bet;
}

bool TakesPart(const cs_ab_player* player) {
    return player && !player->is_wait && !player->is_watch;
}

uint64_t StakeOn(const std::vector<cs_ab_bet>& bets, cs_ab_side_type side) {
    uint64_t sum = 0;
    for (const cs_ab_bet& bet : bets) sum += bet.type == side ? bet.num : 0;
    return sum;
}

bool HasBetOn(const std::vector<cs_ab_bet>& bets, cs_ab_side_type side) {
    return std::ranges::count(bets, side, &cs_ab_bet::type) > 0;
}

void Book(cs_ab_player& player, const cs_ab_bet& bet) {
    // One entry is kept per side: 100 and then 50 on andar become a single bet of 150.
    const auto same = std::ranges::find(player.bets, bet.type, &cs_ab_bet::type);
    if (same == player.bets.end()) {
        player.bets.push_back(bet);
    } else {
        same->num += bet.num;
    }
    table::Deduct(player.gold, bet.num);
}

uint64_t Payout(const g_ab_room_type& room, uint64_t stake, bool isFirst) {
    uint64_t payout = isFirst ? table::Times(stake, room.first_multiple) : stake * room.multiple;
    // The fee is reckoned on the return, not on the stake: 100 at a multiple of 2 is charged on
    // 200.
    table::Deduct(payout, table::Times(payout, room.charge));
    return payout;
}

uint64_t MaximumPayout(const g_ab_room_type& room) {
    // Widened first, so that the product is formed in 64 bits.
    return uint64_t{room.max_bet} * room.multiple;
}

float ClockAngle(float secondsLeft, float phaseSeconds) {
    // With 15 of 20 seconds left the angle is -180 / 20 * 5 = -45, and at 0 it is -180. The first
    // test also catches a phase of length 0 before the division.
    return secondsLeft >= phaseSeconds ? 0 : -180 / phaseSeconds * (phaseSeconds - secondsLeft);
}

}  // namespace cardhall::andarbahar

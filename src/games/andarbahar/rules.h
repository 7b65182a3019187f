#pragma once

#include "protocol/andar_bahar.h"
#include "tables/game_records.h"

namespace cardhall::andarbahar {

bool IsBetting(cs_ab_room_state state);
// Has a record, and neither waits nor watches.
bool TakesPart(const cs_ab_player* player);

uint64_t StakeOn(const std::vector<cs_ab_bet>& bets, cs_ab_side_type side);
bool HasBetOn(const std::vector<cs_ab_bet>& bets, cs_ab_side_type side);
// Adds a bet to the one on its side, and takes it from the gold.
void Book(cs_ab_player& player, const cs_ab_bet& bet);

// What a winning stake brings: its return less the room's fee.
uint64_t Payout(const g_ab_room_type& room, uint64_t stake, bool isFirst);
uint64_t MaximumPayout(const g_ab_room_type& room);

// The angle of the clock's hand, which makes half a turn over a whole betting phase.
float ClockAngle(float secondsLeft, float phaseSeconds);

}  // namespace cardhall::andarbahar

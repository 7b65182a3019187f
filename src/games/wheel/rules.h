#pragma once

#include "protocol/wheel.h"

namespace cardhall::wheel {

// The eight sectors lie this many degrees apart, clockwise, with the last one at the top.
constexpr int kSectorDegrees = 45;
// OK is refused once fewer whole seconds are left.
constexpr uint32_t kCutOffSeconds = 2;

// The first stake on that class; null if there is none.
const cs_dwcp_bet* GetBet(const std::vector<cs_dwcp_bet>& bets, uint8_t id);

// In single precision and cut to a whole number, as the server counts it.
uint64_t WinOf(const cs_dwcp_bet& bet);
uint64_t TotalWin(const std::vector<cs_dwcp_bet>& bets);

// The needle's angle at the end of a spin to that sector, with one full turn for each second.
float NeedleAngle(int sector, uint32_t seconds);

}  // namespace cardhall::wheel

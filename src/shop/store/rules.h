#pragma once

#include <string>

#include "protocol/platform.h"
#include "tables/platform_records.h"

namespace cardhall::shop {

// The currency that pays for a good: diamonds if the row says so, else gold.
uint8_t CurrencyOf(const g_shop& good);
bool CanAfford(const cs_pt_player_state& state, const g_shop& good);

// "₹99.5".
std::string PriceText(const g_order& product);
// The money, a plus sign and the number of tokens.
std::string PriceText(const cs_com_rummy_mall& good);

// The key of the tip that refuses a mobile recharge; empty when it can be ordered.
std::string_view RechargeRefusal(const cs_pt_player_state& state, const cs_com_rummy_mall& good,
                                 std::string_view phone, int phoneLength);
std::string_view RechargeStatusKey(cs_com_order_status status);

}  // namespace cardhall::shop

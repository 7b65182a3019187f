#pragma once

#include <optional>
#include <string>

#include "protocol/platform.h"
#include "tables/table_set.h"

namespace cardhall::shop {

// Withdrawal.

// What a withdrawal request can carry of an account, in bytes of UTF-8.
constexpr size_t kMostAccountBytes = 64;

// The hundredths of money that gold brings at `ratio` gold to the unit, halves rounded to even. Nothing for
// less than one unit, for a ratio of 0, and for more than a request can carry.
std::optional<uint32_t> MoneyFor(uint64_t gold, uint32_t ratio);
// "1.15", "1.5", "1".
std::string MoneyText(uint32_t hundredths);
bool IsAccountName(std::string_view text);
std::string WithdrawalStatusText(cs_com_order_status status);

// The safe box.

uint64_t MostToDeposit(const cs_pt_player_state& state, uint64_t capacity);
// The digits after a key: a digit, 'X' to delete one, or 'O' to clear. They never say more than `most`.
std::string AfterKey(std::string digits, char key, uint64_t most);

// The bag.

// The items that have a row, by ascending id.
std::vector<cs_pt_item> BagContents(const TableSet& tables, const cs_pt_player_state& state);
bool CanUse(const g_item& item, const cs_pt_player_state& state);

}  // namespace cardhall::shop

#pragma once

#include <optional>
#include <string>

#include "protocol/platform.h"
#include "tables/table_set.h"

namespace cardhall::shop {

// From 0 to 1; 0 when there is no goal.
float Progress(int count, int goal);

// Mail.

bool HasRewards(const cs_pt_mail& mail);
bool CanDel(const cs_pt_mail& mail);

// Tasks.

// A task that the state does not hold has not been begun.
cs_pt_task GetServerTask(const cs_pt_player_state& state, uint8_t id);
// The game's tasks whose reward can be claimed.
int GetCount(const TableSet& tables, const cs_pt_player_state& state, E_g_game_type game);

// Sign-in.

// The place of today's cell, from 1.
uint8_t SignDay(const cs_pt_player_state& state);

// Invitations.

// Nothing unless the text is eight digits and somebody else's code.
std::optional<uint32_t> ParseInviteCode(std::string_view text, uint32_t ownCode);

// Offers.

// "150%" for 1.5.
std::string PercentText(float share);
// "01:02:05".
std::string CooldownText(uint32_t seconds);

// Jackpot reels.

constexpr int kNoDigit = -1;

// Column 1 holds the units. `kNoDigit` when the value is too short.
int DigitOf(uint64_t value, int column);

}  // namespace cardhall::shop

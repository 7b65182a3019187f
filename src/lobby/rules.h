#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/platform.h"
#include "tables/table_set.h"

// What the lobby and the profile work out from the tables and the player's state.
namespace cardhall::lobby {

// A row of any game's room table, as far as the lobby cares.
struct Room {
    E_g_game_type game{};
    uint8_t id = 0;
    bool isOpen = true;
    uint32_t minLimit = 0;
    // 0 for no limit.
    uint32_t maxLimit = 0;

    // The tile that leads to friend rooms instead of a table.
    bool IsFriend() const { return game == E_g_game_type::teen_patti && id == E_g_tp_room_type::friend_room; }
};

// The rooms of a game's tab, in their order. Only the wheel lists its closed ones.
std::vector<Room> ListedRooms(const TableSet& tables, E_g_game_type game);

// The text key of the reason why this gold may not enter the room; empty if it may.
std::string_view EntryRefusal(const Room& room, uint64_t gold);

int UnreadMails(const cs_pt_player_state& state);
int ClaimableTasks(const TableSet& tables, const cs_pt_player_state& state);
// One digit, or "N" for more.
std::string formatCount(int count);

// The experience that the player's level asks for; 0 for a level without a row.
uint32_t NeededExp(const TableSet& tables, const cs_com_player_info& player);
// From 0 to 1.
float LevelFraction(uint32_t exp, uint32_t needed);
std::string LevelPercent(uint32_t exp, uint32_t needed);

// "66.67%", "50%", "0%".
std::string WinRate(const cs_pt_game_data& record);

}  // namespace cardhall::lobby

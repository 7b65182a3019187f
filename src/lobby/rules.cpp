/*
 * Works out, from the tables and the state passed in, which rooms to list, whether gold suffices
 * for one, and what the badges and the profile show. Rows of the different room tables are brought
 * to one form first, so a single entry check serves them all. The functions keep no state and
 * change nothing, so they can be called at every redraw.
 */
#include "lobby/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace cardhall::lobby {
namespace {

std::vector<Room> OpenRooms(E_g_game_type game, const auto& rows) {
    std::vector<Room> rooms;
    for (const auto* row : rows) {
        if (row->is_open) rooms.push_back({game, row->id, true, row->min_limit, row->max_limit});
    }
    return rooms;
}

std::vector<Room> WheelRooms(const TableSet& tables) {
    std::vector<Room> rooms;
    for (const g_dwcp_room_type* row : tables.DwcpRoomTable.GetAllRoom()) {
        // No limits are filled in for the wheel, so both stay 0 and the amount of gold bars
        // nobody.
        rooms.push_back({E_g_game_type::dongwu_caipiao, row->id, row->is_open != 0});
    }
    return rooms;
}

}  // namespace

std::vector<Room> ListedRooms(const TableSet& tables, E_g_game_type game) {
    switch (game) {
        case E_g_game_type::teen_patti: return OpenRooms(game, tables.TpRoomTypeTable.GetRooms());
        case E_g_game_type::rummy: return OpenRooms(game, tables.RummyRoomTable.GetAllRoom());
        case E_g_game_type::poker: return OpenRooms(game, tables.PokerRoom.GetRooms());
        case E_g_game_type::andar_bahar: return OpenRooms(game, tables.AbRoom.GetRooms());
        case E_g_game_type::dongwu_caipiao: return WheelRooms(tables);
    }
    return {};
}

// The friend tile passes before any check, and a closed room is reported ahead of the gold. Both
// limits are inclusive: with 100 and 500, gold of 99 is too little, 100 and 500 pass, and 501 is
// too much.
std::string_view EntryRefusal(const Room& room, uint64_t gold) {
    if (room.IsFriend()) return {};
    if (!room.isOpen) return "room_is_not_open";
    if (gold < room.minLimit) return "money_is_not_min_limit";
    if (room.maxLimit != 0 && gold > room.maxLimit) return "money_is_not_max_limit";
    return {};
}

int UnreadMails(const cs_pt_player_state& state) {
    return static_cast<int>(std::ranges::count(state.mails, false, &cs_pt_mail::is_read));
}

int ClaimableTasks(const TableSet& tables, const cs_pt_player_state& state) {
    return static_cast<int>(std::ranges::count_if(state.task_list, [&tables](const cs_pt_task& task) {
        const g_task* row = tables.TaskTable.GetTask(task.type);
        // A task whose type has no table row is not counted.
        return row && task.count >= row->need_times && !task.is_reward;
    }));
}

std::string formatCount(int count) {
    return count < 10 ? std::to_string(count) : "N";
}

uint32_t NeededExp(const TableSet& tables, const cs_com_player_info& player) {
    const g_player_level* row = tables.PlayerLevelTable.GetPlayerLevel(player.level);
    return row ? row->need_exp : 0;
}

float LevelFraction(uint32_t exp, uint32_t needed) {
    return needed == 0 ? 0 : std::min(static_cast<float>(exp) / static_cast<float>(needed), 1.f);
}

std::string LevelPercent(uint32_t exp, uint32_t needed) {
    // Widened before the multiplication, as 50000000 * 100 would not fit in 32 bits. The division
    // rounds down, so 2 of 3 gives 66%, and unlike LevelFraction the result is not capped.
    return fmt::format("{}%", needed == 0 ? 0 : uint64_t{exp} * 100 / needed);
}

std::string WinRate(const cs_pt_game_data& record) {
    // Also covers a player without any games, so the total below is at least 1.
    if (record.win_times == 0) return "0%";
    const uint64_t total = uint64_t{record.win_times} + record.lose_times;
    const float percent = static_cast<float>(record.win_times) / static_cast<float>(total) * 100;
    // Rounds to two decimals: 2 wins and 1 loss give about 66.6667, which becomes 6667 and then
    // 66.67. The `g` format drops trailing zeros, so an even record shows as 50%.
    return fmt::format("{:g}%", std::nearbyint(double{percent} * 100) / 100);
}

}  // namespace cardhall::lobby

/*
 * Holds the lookups that do more than fetch a row: they choose a language column, put -1 for an
 * absent number, split a stored text into a list or sort. Most rest on FieldOf, whose default for
 * an absent row is an empty text, and that in turn parses to an empty list.
 */
#include "tables/wrappers.h"

#include <algorithm>
#include <array>

#include "core/list_parsers.h"
#include "engine/log.h"

namespace cardhall {
namespace {

// In the order of Localization::LanguageEnum.
constexpr std::array kLanguageColumns = {&c_loc_text::chinese, &c_loc_text::english, &c_loc_text::india1,
                                         &c_loc_text::india2,  &c_loc_text::india3,  &c_loc_text::india4,
                                         &c_loc_text::korea};

}  // namespace

// The language is an index into kLanguageColumns, so 1 reads `english`; a value outside the array
// gives an empty text before the row is looked up. An unknown id is logged unless it is empty.
std::string C_local_text_table::GetLocalTable(std::string_view id, int language) const {
    if (language < 0 || language >= std::ssize(kLanguageColumns)) return {};
    const c_loc_text* row = Find(id);
    if (!row && !id.empty()) Log::Warning("missing text {}", id);
    return row ? row->*kLanguageColumns[language] : std::string();
}

// A stored -1 can't be told from an absent row.
int G_global_var_table::GetVarInt(E_g_global_var id) const {
    return FieldOf(static_cast<uint16_t>(id), &g_global_var::valInt, -1);
}

float G_global_var_table::GetVarFloat(E_g_global_var id) const {
    return FieldOf(static_cast<uint16_t>(id), &g_global_var::valFloat, -1.0f);
}

std::string G_global_var_table::GetVarString(E_g_global_var id) const {
    return FieldOf(static_cast<uint16_t>(id), &g_global_var::valString);
}

std::vector<std::string> G_emoji_table::GetDatas(ByteKey id) const {
    return Util::Str2ListString(FieldOf(id, &g_emoji::icon));
}

std::vector<int> G_emoji_type_table::GetDatas(ByteKey id) const {
    return Util::Str2List(FieldOf(id, &g_emoji_type::datas));
}

// Sorts pointers and leaves the table as it is. Being stable, it keeps rooms of equal `order` in
// file order: orders 2, 1, 1 give the second row, the third, then the first.
Rows<g_tp_room_type> G_tp_room_type_table::GetRooms() const {
    Rows<g_tp_room_type> rooms = All();
    std::ranges::stable_sort(rooms, {}, &g_tp_room_type::order);
    return rooms;
}

std::vector<float> G_poker_room_type_table::GetBet(ByteKey id) const {
    return Util::Str2ListFloat(FieldOf(id, &g_poker_room_type::raise_bet));
}

std::vector<int> C_chat_type_table::GetDatas(ByteKey gameType) const {
    return Util::Str2List(FieldOf(gameType, &c_chat_type::datas));
}

}  // namespace cardhall

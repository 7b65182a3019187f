#pragma once

#include "tables/game_records.h"
#include "tables/keys.h"
#include "tables/platform_records.h"
#include "tables/server_records.h"
#include "tables/table_base.h"

// The lookups of each table. An absent key gives a null record, an empty text or an empty list, unless a
// lookup says otherwise. Lists are in file order.
namespace cardhall {

struct C_local_text_table : TableBase<c_loc_text, std::string_view> {
    // In the current language, ready to be shown.
    std::string GetLocalTable(std::string_view id) const;
    // As it is stored, in the language with that value of Localization::LanguageEnum.
    std::string GetLocalTable(std::string_view id, int language) const;
};

// An absent number is -1.
struct G_global_var_table : TableBase<g_global_var, uint16_t> {
    int GetVarInt(E_g_global_var id) const;
    float GetVarFloat(E_g_global_var id) const;
    std::string GetVarString(E_g_global_var id) const;
};

struct C_icon_table : TableBase<c_icon> {
    std::string GetIcon(ByteKey id) const { return FieldOf(id, &c_icon::icon); }
    const c_icon* GetIconData(ByteKey id) const { return Find(id); }
    Rows<c_icon> GetAllIcon() const { return All(); }
};

struct G_activity_table : TableBase<g_activity> {
    Rows<g_activity> GetAllActivity() const { return All(); }
};

struct G_emoji_table : TableBase<g_emoji> {
    const g_emoji* GetEmoji(ByteKey id) const { return Find(id); }
    // The sprite names of its frames.
    std::vector<std::string> GetDatas(ByteKey id) const;
};

struct G_emoji_type_table : TableBase<g_emoji_type> {
    const g_emoji_type* GetEmojiType(ByteKey id) const { return Find(id); }
    // The ids of the pack's emoji.
    std::vector<int> GetDatas(ByteKey id) const;
};

struct G_invite_table : TableBase<g_invite> {
    Rows<g_invite> GetAllInvite() const { return All(); }
};

struct G_item_table : TableBase<g_item> {
    const g_item* GetItem(ByteKey id) const { return Find(id); }
    Rows<g_item> GetAllItem() const { return All(); }
    // 0 for an absent item.
    E_g_item_type GetItemType(ByteKey id) const { return E_g_item_type{FieldOf(id, &g_item::type)}; }
};

struct G_order_table : TableBase<g_order> {
    Rows<g_order> GetAllOrder() const { return All(); }
};

struct G_player_level_table : TableBase<g_player_level, uint16_t, &g_player_level::level> {
    const g_player_level* GetPlayerLevel(uint16_t level) const { return Find(level); }
    Rows<g_player_level> GetAllPlayerLevel() const { return All(); }
};

struct G_resource_type_table : TableBase<g_resource_type> {
    const g_resource_type* GetResType(ByteKey id) const { return Find(id); }
    Rows<g_resource_type> GetAllRes() const { return All(); }
};

struct G_shop_table : TableBase<g_shop> {
    Rows<g_shop> GetShopByType(ByteKey type) const { return Where(&g_shop::type, type); }
};

struct G_sign_in_table : TableBase<g_sign_in> {
    Rows<g_sign_in> GetAllSign() const { return All(); }
};

struct G_task_table : TableBase<g_task> {
    const g_task* GetTask(ByteKey id) const { return Find(id); }
    Rows<g_task> GetTasks() const { return All(); }
    Rows<g_task> GetTaskByGame(ByteKey type) const { return Where(&g_task::game_type, type); }
};

struct G_tp_card_type_table : TableBase<g_tp_card_type> {
    // The text key of the hand type's name.
    std::string GetCardType(ByteKey type) const { return FieldOf(type, &g_tp_card_type::type_name); }
    Rows<g_tp_card_type> GetAllCardType() const { return All(); }
};

struct G_tp_room_type_table : TableBase<g_tp_room_type> {
    // By ascending `order`.
    Rows<g_tp_room_type> GetRooms() const;
    const g_tp_room_type* GetRoom(ByteKey id) const { return Find(id); }
};

struct G_dwcp_bet_class_table : TableBase<g_dwcp_bet_class> {
    Rows<g_dwcp_bet_class> GetData(ByteKey color) const {
        return Where(&g_dwcp_bet_class::color_type, color);
    }
    const g_dwcp_bet_class* GetDataByID(ByteKey id) const { return Find(id); }
};

struct G_dwcp_room_type_table : TableBase<g_dwcp_room_type> {
    const g_dwcp_room_type* GetDwcpRoom(ByteKey id) const { return Find(id); }
    Rows<g_dwcp_room_type> GetAllRoom() const { return All(); }
};

struct C_dwcp_help_table : TableBase<c_dwcp_help> {
    Rows<c_dwcp_help> GetHelp() const { return All(); }
};

struct G_rummy_type_room_table : TableBase<g_rummy_room_type> {
    const g_rummy_room_type* GetRummyRoom(ByteKey id) const { return Find(id); }
    Rows<g_rummy_room_type> GetAllRoom() const { return All(); }
};

struct G_rummy_card_table : TableBase<g_rummy_card> {
    const g_rummy_card* GetCard(ByteKey id) const { return Find(id); }
};

struct G_ab_room_type_table : TableBase<g_ab_room_type> {
    const g_ab_room_type* GetAbRoom(ByteKey id) const { return Find(id); }
    Rows<g_ab_room_type> GetRooms() const { return All(); }
};

struct G_game_type_table : TableBase<g_game_type> {
    const g_game_type* GetGame(ByteKey type) const { return Find(type); }
};

struct G_poker_room_type_table : TableBase<g_poker_room_type> {
    const g_poker_room_type* GetPokerRoom(ByteKey id) const { return Find(id); }
    Rows<g_poker_room_type> GetRooms() const { return All(); }
    // The room's preset raises, as fractions.
    std::vector<float> GetBet(ByteKey id) const;
};

struct G_poker_card_type_table : TableBase<g_poker_card_type> {
    // The text key of the hand type's name.
    std::string GetCardType(ByteKey type) const { return FieldOf(type, &g_poker_card_type::type_name); }
    Rows<g_poker_card_type> GetAllCardType() const { return All(); }
};

struct C_chat_table : TableBase<c_chat> {
    // The phrase in the current language, ready to be shown.
    std::string GetChatValue(ByteKey id) const;
};

struct C_chat_type_table : TableBase<c_chat_type> {
    // The ids of the phrases offered in a game.
    std::vector<int> GetDatas(ByteKey gameType) const;
};

// Tables of the schema whose files don't ship with the client.
using G_item_type_table = TableBase<g_item_type>;
using G_mail_type_table = TableBase<g_mail_type>;
using G_shop_type_table = TableBase<g_shop_type>;
using G_tp_card_table = TableBase<g_card>;

}  // namespace cardhall

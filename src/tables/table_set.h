#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "tables/wrappers.h"

namespace cardhall {

// Gives the bytes of the table file of that name, or nothing when there is none.
using TableSource = std::function<std::optional<Bytes>(const std::string& name)>;

// Reads table files from a directory.
TableSource TablesIn(std::filesystem::path directory);

// All the configuration. It needs no running client, so the stand-in server reads the same rows.
struct TableSet {
    // Throws TableError at the first file that is missing or cut short.
    explicit TableSet(const TableSource& source);
    TableSet(TableSet&&) noexcept;
    ~TableSet();

    C_local_text_table LocalTable;
    C_icon_table IconTable;
    G_activity_table ActivityTable;
    G_emoji_table EmojiTable;
    G_emoji_type_table EmojiTypeTable;
    G_global_var_table GlobalVarTable;
    G_invite_table InviteTable;
    G_item_table ItemTable;
    G_order_table OrderTable;
    G_player_level_table PlayerLevelTable;
    G_resource_type_table ResourceTypeTable;
    G_shop_table ShopTable;
    G_sign_in_table SignInTable;
    G_task_table TaskTable;
    G_tp_card_type_table TpCardTypeTable;
    G_tp_room_type_table TpRoomTypeTable;
    G_dwcp_bet_class_table DwcpBetClassTable;
    G_dwcp_room_type_table DwcpRoomTable;
    C_dwcp_help_table DwcpHelpTable;
    G_rummy_type_room_table RummyRoomTable;
    G_rummy_card_table RummyCard;
    G_ab_room_type_table AbRoom;
    G_game_type_table GameTypeTable;
    G_poker_room_type_table PokerRoom;
    G_poker_card_type_table PokerCardTypeTable;
    C_chat_table Chat;
    C_chat_type_table ChatType;
};

}  // namespace cardhall

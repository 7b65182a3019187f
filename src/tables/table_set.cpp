/*
 * Fills the whole configuration in one pass: a source turns each file name into bytes, and the
 * table of that name decodes them. The constructor either loads all tables or throws, so nobody
 * gets a half-filled set.
 */
#include "tables/table_set.h"

#include <fstream>

namespace cardhall {

// The returned function keeps its own copy of the directory and touches the disk only when called,
// once for each table.
TableSource TablesIn(std::filesystem::path directory) {
    return [directory = std::move(directory)](const std::string& name) -> std::optional<Bytes> {
        std::error_code error;
        const auto size = std::filesystem::file_size(directory / name, error);
        if (error) return std::nullopt;

        Bytes bytes(static_cast<size_t>(size));
        std::ifstream file(directory / name, std::ios::binary);
        // A file that can't be opened, or that gives fewer bytes than its size promised, counts as
        // missing, so a partly filled buffer is not passed on.
        if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
        return bytes;
    };
}

TableSet::TableSet(const TableSource& source) {
    const auto load = [&source](auto& table, const std::string& name) {
        const std::optional<Bytes> bytes = source(name);
        if (!bytes) throw TableError(name, "is missing");
        table.LoadText(name, *bytes);
    };
    // The text is the file's name, which can differ from the member's: DwcpRoomTable reads
    // g_dwcp_room_type_table. A new table needs a line here, or it stays empty and its lookups act
    // as if every key were absent.
    load(LocalTable, "c_loc_text_table");
    load(IconTable, "c_icon_table");
    load(ActivityTable, "g_activity_table");
    load(EmojiTable, "g_emoji_table");
    load(EmojiTypeTable, "g_emoji_type_table");
    load(GlobalVarTable, "g_global_var_table");
    load(InviteTable, "g_invite_table");
    load(ItemTable, "g_item_table");
    load(OrderTable, "g_order_table");
    load(PlayerLevelTable, "g_player_level_table");
    load(ResourceTypeTable, "g_resource_type_table");
    load(ShopTable, "g_shop_table");
    load(SignInTable, "g_sign_in_table");
    load(TaskTable, "g_task_table");
    load(TpCardTypeTable, "g_tp_card_type_table");
    load(TpRoomTypeTable, "g_tp_room_type_table");
    load(DwcpBetClassTable, "g_dwcp_bet_class_table");
    load(DwcpRoomTable, "g_dwcp_room_type_table");
    load(DwcpHelpTable, "c_dwcp_help_table");
    load(RummyRoomTable, "g_rummy_room_type_table");
    load(RummyCard, "g_rummy_card_table");
    load(AbRoom, "g_ab_room_type_table");
    load(GameTypeTable, "g_game_type_table");
    load(PokerRoom, "g_poker_room_type_table");
    load(PokerCardTypeTable, "g_poker_card_type_table");
    load(Chat, "c_chat_table");
    load(ChatType, "c_chat_type_table");
}

// Moving hands over the storage of the rows, so the row pointers inside each index still hold
// afterwards.
TableSet::TableSet(TableSet&&) noexcept = default;
TableSet::~TableSet() = default;

}  // namespace cardhall

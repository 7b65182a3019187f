// Feeds arbitrary bytes to everything that decodes outside input. The first byte picks the decoder.

#include <utf8cpp/utf8.h>

#include <array>
#include <cstdlib>

#include "core/list_parsers.h"
#include "protocol/admin.h"
#include "protocol/andar_bahar.h"
#include "protocol/platform.h"
#include "protocol/poker.h"
#include "protocol/rummy.h"
#include "protocol/teen_patti.h"
#include "protocol/utf8.h"
#include "protocol/wheel.h"
#include "tables/placeholders.h"
#include "tables/table_set.h"

namespace cardhall {
namespace {

// An abort cannot be swallowed by the catch in FuzzTables, and unlike assert it stays in builds
// that define NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

// Whatever was decoded, even in part, encodes to bytes that decode to the same again. Only a string that
// its U+FFFD marks have pushed over its limit may be refused.
template <class T>
void FuzzMessage(ByteSpan input) {
    T first;
    // The result goes unread: fields filled before a failure take the same round trip as a whole
    // message.
    Decode(input, first);
    const Bytes encoded = Encode(first);
    T second;
    if (Decode(encoded, second)) {
        // Comparing bytes rather than messages spares the message types an equality operator.
        Require(Encode(second) == encoded);
    } else {
        Require(std::string(encoded.begin(), encoded.end()).find("\uFFFD") != std::string::npos);
    }
}

// The next byte picks the table file that holds the input; the others are empty.
void FuzzTables(ByteSpan input) {
    constexpr int kTableCount = 27;
    if (input.empty()) return;
    // Counts down as TableSet asks for its files. With a first byte of 2, the first two calls get
    // Bytes{0}, the third gets the rest of the input, and from then on the count is below zero, so
    // later calls get Bytes{0} again.
    int filesBefore = input[0] % kTableCount;
    try {
        const TableSet tables([&](const std::string&) {
            return filesBefore-- == 0 ? Bytes(input.begin() + 1, input.end()) : Bytes{0};
        });
        tables.TpRoomTypeTable.GetRooms();
        // Language 1 must give back the row's own English. Two rows with one id and different
        // texts would fail here, since a single lookup cannot equal both.
        for (const auto& row : tables.LocalTable)
            Require(tables.LocalTable.GetLocalTable(row.id, 1) == row.english);
        // The results are dropped; what counts is that looking up ids taken from the input neither
        // crashes nor throws anything but a TableError.
        for (const auto& row : tables.EmojiTable) tables.EmojiTable.GetDatas(row.id);
        for (const auto& row : tables.ChatType) tables.ChatType.GetDatas(row.id);
        for (const auto& row : tables.PokerRoom) tables.PokerRoom.GetBet(row.id);
    } catch (const TableError&) {
        // Refusing a file is the loader's job.
    }
}

void FuzzText(ByteSpan input) {
    const std::string text(input.begin(), input.end());
    const std::string repaired = codec::RepairUtf8(input);
    Require(utf8::is_valid(repaired.begin(), repaired.end()));
    // Given the check above, invalid text cannot equal its repair, so what this adds is that valid
    // text comes back unchanged.
    Require((repaired == text) == utf8::is_valid(text.begin(), text.end()));
    // Nothing here catches, so an exception from these three on any text ends the run as a crash.
    Util::Str2List(text);
    Util::Str2ListFloat(text);
    FormatText(text, text, 1);
}

// Gathers the decoders in one array whose length follows from the list of types: 0 is FuzzTables,
// 1 is FuzzText, and the messages start at 2.
template <class... Messages>
constexpr std::array kDecodersOf = {&FuzzTables, &FuzzText, &FuzzMessage<Messages>...};

// A type's place here decides which first byte reaches it, so moving or inserting one changes what
// saved inputs test. One byte tells 256 decoders apart, and the list must stay within that.
constexpr auto kDecoders = kDecodersOf<
    cs_com_uint8, cs_com_uint8_double, cs_com_uint32, cs_com_uint32_double, cs_com_uint64,
    cs_com_uint64_double, cs_com_uint32_list, cs_com_bool, cs_com_string, cs_com_timer, cs_com_resource,
    cs_com_item, cs_com_reward, cs_com_player_info, cs_com_error, cs_com_notice, cs_com_popup_notice,
    cs_com_popup_notice_list, cs_com_card, cs_com_emoticon, cs_com_update_player_game_status, cs_com_chat,
    cs_com_rummy_mall, cs_com_rummy_mall_list, cs_com_exchange_ratio, cs_com_uint8_list, cs_com_uint16,
    cs_com_player_info_list, cs_pt_daily, cs_pt_mail, cs_pt_item, cs_pt_invite_info, cs_pt_game_bonus,
    cs_pt_task, cs_pt_free_gua_gua, cs_pt_phone_bill_info, cs_pt_player_state, cs_pt_login, cs_pt_mails,
    cs_pt_game_data, cs_pt_game_info, cs_pt_change_icon, cs_order_verify, cs_pt_phone_bill_req,
    cs_pt_exchange_req, cs_pt_exchange_result, cs_pt_exchange_results, cs_pt_session, cs_game_tp_card_list,
    cs_game_tp_room_player, cs_game_tp_room_info, cs_game_tp_player_card, cs_game_tp_bet_info,
    cs_game_tp_change_banker, cs_game_tp_side_result, cs_game_tp_audit, cs_tp_card_info, cs_tp_card_info_list,
    cs_game_tp_player_card_list, cs_rummy_group, cs_rummy_player, cs_rummy_room, cs_rummy_group_list,
    cs_rummy_deal, cs_rummy_draw, cs_rummy_discard_update, cs_rummy_point, cs_rummy_audit,
    cs_rummy_audit_list, cs_rummy_leave, cs_poker_player, cs_poker_audit_info, cs_poker_audit_list,
    cs_poker_audit, cs_poker_room, cs_poker_bet, cs_poker_default_bet, cs_poker_cards, cs_poker_card_info,
    cs_poker_card_info_list, cs_ab_bet, cs_ab_player, cs_ab_card, cs_ab_room, cs_ab_bet_update, cs_ab_audit,
    cs_ab_side_cards, cs_dwcp_bet, cs_dwcp_game, cs_dwcp_info, cs_dwcp_bet_list, cs_dwcp_history_info,
    cs_dwcp_history_info_list, admin_tp_error, admin_lock_account, admin_unlock_account, admin_mail,
    admin_white, admin_game_version, admin_change_resource, admin_bonus, admin_maintain_notice,
    admin_room_info, admin_game_info, admin_add_robot, admin_maintain_game, admin_create_room,
    admin_update_phone_bill, admin_game_room_prob, admin_exchange>;

}  // namespace
}  // namespace cardhall

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using cardhall::kDecoders;
    // An empty input has no byte to choose by. With a single byte, the decoder gets an empty span.
    if (size > 0) kDecoders[data[0] % kDecoders.size()]({data + 1, size - 1});
    return 0;
}

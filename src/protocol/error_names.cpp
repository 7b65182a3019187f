/*
 * Turns a result code into log text by using its value as an index into a fixed table.
 */
#include "protocol/error_names.h"

namespace cardhall {

// Each name must stand at the position of its enum value; the static_assert checks the count but
// not the order.
std::string ErrorName(cs_com_error_type type) {
    // clang-format off
    static constexpr const char* kNames[] = {
        "ok", "error", "unregistered", "session_timeout", "account_not_found", "invalid_name", "repeat_name",
        "other_login_in", "not_enough_gold", "not_enough_diamond", "not_game_record", "room_not_found",
        "Max_Chat_limit", "chat_illegal", "invite_code_invalid", "order_invalid", "order_failed",
        "room_number_max", "game_maintained", "change_room_error", "invalid_room_status", "cannot_side",
        "card_state_error", "create_friend_room_failed", "friend_room_max", "invalid_friend_room",
        "already_in_room", "invalid_player", "invalid_bonus"};
    // clang-format on
    static_assert(std::size(kNames) == ToByte(cs_com_error_type::invalid_bonus) + 1);
    // A value past the table becomes its digits, so 29 gives "29".
    return ToByte(type) < std::size(kNames) ? kNames[ToByte(type)] : std::to_string(ToByte(type));
}

}  // namespace cardhall

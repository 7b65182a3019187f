/*
 * One macro list is expanded with different bodies to give the enum its members and EventName its
 * strings, so the two agree in number and order. CARDHALL_EVENTS takes another macro as X and
 * calls it once for each entry; the user defines that macro just before the expansion and removes
 * it straight after. A new event needs one more X line and nothing else here. The backslashes join
 * the list into a single logical line, so the last entry carries none, and a // comment inside the
 * list would swallow the entries after it.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace cardhall {

// Listed once, for both the enum and the names in the log. An event named after a push carries that
// push's message.
// clang-format off
#define CARDHALL_EVENTS(X) \
    X(Net_Disconnect) \
    X(ChangeFont) \
    X(Rest_connect) \
    X(ReloginSuccess) \
    X(cs_pt_push_type_error_push) \
    X(cs_pt_push_type_mail_add) \
    X(cs_pt_push_type_mail_update) \
    X(cs_pt_push_type_mail_delete) \
    X(cs_pt_push_type_player_info_update) \
    X(cs_pt_push_type_item_add) \
    X(cs_pt_push_type_item_update) \
    X(cs_pt_push_type_item_delete) \
    X(cs_pt_push_type_resource_update) \
    X(cs_pt_push_type_safe_gold_update) \
    X(cs_pt_push_type_notice_update) \
    X(cs_pt_push_type_notice_delete) \
    X(cs_pt_push_type_sign_times_update) \
    X(cs_pt_push_type_task_add) \
    X(cs_pt_push_type_task_update) \
    X(cs_pt_push_type_task_update_list) \
    X(cs_pt_push_type_update_invite_num) \
    X(cs_pt_push_type_update_other_invite_code) \
    X(cs_pt_push_type_add_invite_reward_id) \
    X(cs_pt_push_type_player_level_update) \
    X(cs_pt_push_type_update_game_bonus) \
    X(cs_pt_push_type_daily_update) \
    X(cs_pt_push_type_free_gua_gua_update) \
    X(cs_pt_push_type_look_ad_update) \
    X(cs_pt_push_type_add_phone_bill) \
    X(cs_pt_push_type_update_phone_bill) \
    X(cs_pt_push_type_update_phone_bill_state) \
    X(cs_pt_push_type_update_exchange) \
    X(cs_pt_push_type_update_exchange_state) \
    X(cs_game_tp_push_type_init_room_info) \
    X(cs_game_tp_push_type_player_update) \
    X(cs_game_tp_push_type_room_state_update) \
    X(cs_game_tp_push_type_first_bet) \
    X(cs_game_tp_push_type_send_card) \
    X(cs_game_tp_push_type_bet_player_update) \
    X(cs_game_tp_push_type_bet_info_update) \
    X(cs_game_tp_push_type_leave_room) \
    X(cs_game_tp_push_type_change_room) \
    X(cs_game_tp_push_type_update_player_status) \
    X(cs_game_tp_push_type_banker_changed) \
    X(cs_game_tp_push_type_side_show_request) \
    X(cs_game_tp_push_type_side_show_result) \
    X(cs_game_tp_push_type_card_state_update) \
    X(cs_game_tp_push_type_look_card) \
    X(cs_game_tp_push_type_gold_update) \
    X(cs_game_tp_push_type_audit_update) \
    X(look_card_end) \
    X(TpshowOrHideBtns) \
    X(tp_change_room) \
    X(onTpPlayerUpdate) \
    X(onPlayBetEffect) \
    X(cs_game_dwcp_push_type_dwcp_bet_info_update) \
    X(cs_rummy_push_type_room_update) \
    X(cs_rummy_push_type_player_update) \
    X(cs_rummy_push_type_state_update) \
    X(cs_rummy_push_type_draw_player_update) \
    X(cs_rummy_push_type_draw_update) \
    X(cs_rummy_push_type_discard) \
    X(cs_rummy_push_type_pile_update) \
    X(cs_rummy_push_type_deal_card) \
    X(cs_rummy_push_type_drop_update) \
    X(cs_rummy_push_type_gold_pool_update) \
    X(cs_rummy_push_type_win_player) \
    X(cs_rummy_push_type_loss_player) \
    X(cs_rummy_push_type_audit_update) \
    X(cs_rummy_push_type_confirm_group) \
    X(cs_rummy_push_type_fail_show) \
    X(cs_rummy_push_type_change_room) \
    X(cs_rummy_push_type_leave) \
    X(rummy_choose_cards) \
    X(rummy_show_score)
// clang-format on

// What managers announce and screens listen for.
enum class SCEvent : int32_t {
// The enum takes the bare name, where EventName puts # before it to get the text.
#define CARDHALL_EVENT(name) name,
    // No entry sets a value, so they count from 0 in list order: Net_Disconnect is 0, ChangeFont
    // 1, Rest_connect 2. A line put in the middle shifts the numbers of those after it.
    CARDHALL_EVENTS(CARDHALL_EVENT)
#undef CARDHALL_EVENT
};

// The event must be one of the list, as its value serves unchecked as the index. The view points
// at a string literal, so it stays valid for the whole run.
std::string_view EventName(SCEvent event);

}  // namespace cardhall

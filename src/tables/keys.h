/*
 * Names the numbers by which table rows are keyed and messages tell kinds apart. The values are
 * written out because the tables and the server use the same ones, so renumbering an entry here
 * would make it mean another row. The operator at the end lets a plain integer field be compared
 * with these names without a cast.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

// The ids of table rows that the code knows by name.
namespace cardhall {

// 0 stays unused: in reward rows it means that the reward is an item and not a currency.
enum class E_g_resource_type : uint8_t { gold = 1, diamond = 2 };

// The kind in g_item::type, not the id of an item.
enum class E_g_item_type : uint8_t {
    coin = 1,
    emoji = 2,
    gua_gua_luck = 3,
    gua_gua_big = 4,
    gua_gua_super = 5,
    rummy_card = 6,
};

// Rows of g_shop fill the coin and item tabs; purchases for real money are rows of g_order
// instead.
enum class E_g_shop_type : uint8_t { coin = 1, item = 2, order = 3, mobile = 4, record = 5 };

enum class E_g_task : uint8_t {
    tp_first_win = 1,
    tp_high_card = 2,
    tp_pair = 3,
    tp_sequence = 4,
    rummy_first_win = 5,
    ab_first_win = 6,
    poker_first_win = 7,
    poker_two_pair = 8,
    poker_three_kind = 9,
    poker_straight = 10,
};

enum class E_g_activity : uint8_t { first_recharge = 1 };

// The same number keys g_game_type and the phrases in c_chat_type and is stored in
// g_task::game_type, so a new game needs one value that agrees in all of them.
enum class E_g_game_type : uint8_t {
    teen_patti = 1,
    dongwu_caipiao = 2,
    rummy = 3,
    andar_bahar = 4,
    poker = 5
};

// One number serves as the key of g_emoji_type, as an entry in the player's emoji_list and as
// value1 of the emoji request.
enum class E_g_emoji_type : uint8_t { emoji_1 = 1, emoji_2 = 2 };

enum class E_g_mail_type : uint8_t { level = 1, admin = 2 };

enum class E_s_enter_config : uint16_t { account_closure = 1 };

// The ids are not contiguous: friend_room stands apart at 20, so counting up from low does not
// reach it.
enum class E_g_tp_room_type : uint8_t {
    low = 1,
    middle = 2,
    height = 3,
    jingying = 4,
    dashi = 5,
    dashi2 = 6,
    yiwan = 7,
    wangzhe = 8,
    wangzhe2 = 9,
    friend_room = 20,
};

// Level names recur between games with other numbers: dingji is 7 here but 6 in E_g_ab_room_type.
// Compare a room only with the enum of its own game.
enum class E_g_rummy_room_type : uint8_t {
    low = 1,
    middle = 2,
    height = 3,
    jingying = 4,
    dashi = 5,
    dashi2 = 6,
    dingji = 7,
};

enum class E_g_poker_room_type : uint8_t {
    low = 1,
    middle = 2,
    height = 3,
    jingying = 4,
    dashi = 5,
    dashi2 = 6,
    dingji = 7,
    dingji2 = 8,
    dingji3 = 9,
};

enum class E_g_ab_room_type : uint8_t {
    low = 1,
    middle = 2,
    height = 3,
    jingying = 4,
    dashi = 5,
    dingji = 6,
};

enum class E_g_dwcp_room_type : uint8_t { low = 1, middle = 2 };

// Runs from the strongest hand down, so the lower id wins. UIWinRate takes id - 1 as the index of
// a row, which needs ids that start at 1 and have no gaps.
enum class E_g_tp_card_type : uint8_t {
    trail_or_set = 1,
    pure_sequence = 2,
    sequence = 3,
    color = 4,
    pair = 5,
    normal = 6,
};

// Strongest first as well, with same_color as the flush: it ranks below full_house and above
// straight.
enum class E_g_poker_card_type : uint8_t {
    royal_flush = 1,
    straight_flush = 2,
    four_kind = 3,
    full_house = 4,
    same_color = 5,
    straight = 6,
    three_kind = 7,
    two_pair = 8,
    one_pair = 9,
    high_card = 10,
};

enum class E_g_card_color_type : uint8_t { club = 1, diamond = 2, heart = 3, spade = 4 };

// Four animals in two colours give eight possible pairs; a g_dwcp_bet_class row joins one animal
// with one colour.
enum class E_g_dwcp_animal_type : uint8_t { frog = 1, snake = 2, chiken = 3, pig = 4 };

enum class E_g_dwcp_color_type : uint8_t { red = 1, blue = 2 };

// Durations are in seconds.
enum class E_g_global_var : uint16_t {
    room_start_id = 0,
    touzhu_time = 2,
    get_data_count = 3,
    max_expect = 4,
    mail_max_count = 5,
    create_gold_num = 6,
    invite_player_limit = 10,
    input_invite_code_reward_diamond_num = 11,
    default_icon = 12,
    safe_gold_max_num = 13,
    emoji_play_time = 14,
    emoji_send_interval_time = 15,
    share_gold_num = 16,
    first_recharge_reward = 17,
    free_gua_gua_times = 18,
    free_gua_gua_item_id = 19,
    free_ads_interval_time = 20,
    free_gold_times = 21,
    free_gold_min_num = 22,
    free_gold_max_num = 23,
    game_watch_max_times = 24,
    win_player_exp_mult = 25,
    lose_player_exp_mult = 26,
    facebook_login_reward = 27,
    chat_show_interval_time = 28,
    chat_send_interval_time = 29,
    chat_message_max_count = 30,
    chat_input_max_limit = 31,
    phone_bill_max_count = 32,
    rummy_card_need_times = 33,
    rummy_card_item_id = 34,
    india_phone_number_max_length = 35,

    // Ids are grouped by hundreds: Teen Patti and friend rooms from 102, Rummy from 202, Andar
    // Bahar from 301 and Poker from 401. Numbers skipped within a group, such as 111 and 112, have
    // no name here.
    tp_ready_dur = 102,
    tp_send_card_dur = 103,
    tp_first_bet_dur = 104,
    tp_bet_dur = 105,
    tp_look_card_dur = 106,
    tp_audit_animator_dur = 107,
    tp_audit_flop_dur = 108,
    tp_max_card_type_win_reward_scale = 109,
    tp_second_card_type_win_reward_scale = 110,
    tp_no_look_max_times = 113,
    tp_side_card_dur = 114,
    tp_look_card_operation_dur = 115,
    tp_side_card_initiator_wait_time = 116,
    tp_side_card_result_show_time = 117,
    friend_room_effective_time = 119,
    friend_room_numbers = 120,
    friend_rooms_max = 121,
    friend_room_type_list = 122,
    room_play_hart = 123,

    rummy_ready_dur = 202,
    rummy_deal_dur = 203,
    rummy_draw_dur = 204,
    rummy_confirm_dur = 205,

    // From here on the ids pass 255, so a byte could not hold them; g_global_var::id is 16 bits
    // wide too.
    ab_ready_dur = 301,
    ab_deal_dur = 304,
    ab_bet_dur = 305,
    ab_audit_dur = 306,
    ab_pause_dur = 307,

    poker_ready_dur = 401,
    poker_default_bet_dur = 402,
    poker_bet_dur = 403,
    poker_deal_dur = 404,
    poker_flop_dur = 405,
    poker_audit_flop_dur = 406,
    poker_audit_gold_dur = 407,
    poker_look_dur = 408,
};

// Rows and messages carry these ids as plain bytes, which compare with them directly:
// `item->type == E_g_item_type::coin`.
template <class Enum>
requires std::is_enum_v<Enum> &&(!std::is_convertible_v<Enum, int>)constexpr bool operator==(
    std::integral auto number, Enum id) {
    // Both sides are widened, never narrowed: a 16-bit 257 does not match an id of 1, as it would
    // if cut to a byte.
    return static_cast<int64_t>(number) == static_cast<int64_t>(id);
}

}  // namespace cardhall

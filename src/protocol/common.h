#pragma once

#include "protocol/message.h"

// What every family of messages shares.
namespace cardhall {

// A frame's main code: even for a family's requests and their replies, the next one for its pushes.
enum class cs_com_parent_protocol_type : uint8_t {
    platform,
    platform_push,
    teen_patti,
    teen_patti_push,
    dwcp,
    dwcp_push,
    rummy,
    rummy_push,
    andar_bahar,
    andar_bahar_push,
    poker,
    poker_push,
};

// How a request ended.
enum class cs_com_error_type : uint8_t {
    ok,
    error,
    unregistered,
    session_timeout,
    account_not_found,
    invalid_name,
    repeat_name,
    other_login_in,
    not_enough_gold,
    not_enough_diamond,
    not_game_record,
    room_not_found,
    Max_Chat_limit,
    chat_illegal,
    invite_code_invalid,
    order_invalid,
    order_failed,
    room_number_max,
    game_maintained,
    change_room_error,
    invalid_room_status,
    cannot_side,
    card_state_error,
    create_friend_room_failed,
    friend_room_max,
    invalid_friend_room,
    already_in_room,
    invalid_player,
    invalid_bonus,
};

// Travels as a plain byte.
enum class cs_com_gender_type : uint8_t { unkown, gril, boy };

// The state of a mobile-recharge or withdrawal order.
enum class cs_com_order_status : uint8_t { create, verify, success, fail };

// The kind of a scrolling notice.
enum class cs_com_notice_type : uint8_t { normal, bonus, times };

// A player's status at a card table.
enum class cs_com_player_game_status : uint8_t { none, leave, change, watch };

enum class cs_com_channel_type : uint8_t { none, android, ios };

enum class cs_com_device_type : uint8_t { pc, android, ios };

// Why a player left a table. Travels as a plain number.
enum class cs_com_leave_room_status : uint8_t { none, not_money, not_operation, maintain };

struct cs_com_uint8 : Message<cs_com_uint8> {
    uint8_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct cs_com_uint8_double : Message<cs_com_uint8_double> {
    uint8_t value1 = 0;
    uint8_t value2 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2); }
};

struct cs_com_uint32 : Message<cs_com_uint32> {
    uint32_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct cs_com_uint32_double : Message<cs_com_uint32_double> {
    uint32_t value1 = 0;
    uint32_t value2 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2); }
};

struct cs_com_uint64 : Message<cs_com_uint64> {
    uint64_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct cs_com_uint64_double : Message<cs_com_uint64_double> {
    uint64_t value1 = 0;
    uint64_t value2 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2); }
};

struct cs_com_uint32_list : Message<cs_com_uint32_list> {
    std::vector<uint32_t> values;

    static void fields(auto& m, auto& io) { io(m.values); }
};

struct cs_com_bool : Message<cs_com_bool> {
    bool b = false;

    static void fields(auto& m, auto& io) { io(m.b); }
};

struct cs_com_string : Message<cs_com_string> {
    std::string value;

    static void fields(auto& m, auto& io) { io(AtMost<256>(m.value)); }
};

// A period on the server clock.
struct cs_com_timer : Message<cs_com_timer> {
    uint32_t ts = 0;   // start, in Unix seconds on the server clock
    uint32_t dur = 0;  // length in seconds; the period ends at ts + dur

    static void fields(auto& m, auto& io) { io(m.ts, m.dur); }
};

// An amount of one resource.
struct cs_com_resource : Message<cs_com_resource> {
    uint8_t type = 0;  // resource type (id of the resource-type table); 1 is gold
    uint64_t num = 0;

    static void fields(auto& m, auto& io) { io(m.type, m.num); }
};

// An amount of one item.
struct cs_com_item : Message<cs_com_item> {
    uint16_t id = 0;  // item id (item table)
    uint32_t num = 0;

    static void fields(auto& m, auto& io) { io(m.id, m.num); }
};

// A reward made of resources and items.
struct cs_com_reward : Message<cs_com_reward> {
    std::vector<cs_com_resource> res_list;
    std::vector<cs_com_item> item_list;

    static void fields(auto& m, auto& io) { io(m.res_list, m.item_list); }
};

// A player as shown to others.
struct cs_com_player_info : Message<cs_com_player_info> {
    uint32_t id = 0;
    std::string name;
    uint8_t icon = 0;  // number of the built-in avatar
    // Address of the social-network profile picture; empty for guests.
    std::string fb_icon;
    uint8_t gender_type = 0;  // a cs_com_gender_type value carried as a plain byte
    uint16_t level = 0;
    uint32_t exp = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, AtMost<128>(m.name), m.icon, AtMost<128>(m.fb_icon), m.gender_type, m.level, m.exp);
    }
};

struct cs_com_error : Message<cs_com_error> {
    cs_com_error_type type{};  // the result; ok (0) is success

    static void fields(auto& m, auto& io) { io(m.type); }
};

// A scrolling (roll) notice.
struct cs_com_notice : Message<cs_com_notice> {
    cs_com_notice_type type{};
    uint32_t id = 0;
    uint32_t start_ts = 0;  // server time from which it plays
    uint32_t end_ts = 0;    // server time until which it plays
    uint32_t interval = 0;  // seconds between two showings
    uint8_t play_pos = 0;   // which marquee shows it (2: every marquee)
    std::string content;
    bool is_insert = false;  // show it next, ahead of the waiting notices
    uint8_t times = 0;       // number of showings

    static void fields(auto& m, auto& io) {
        io(m.type, m.id, m.start_ts, m.end_ts, m.interval, m.play_pos, m.content, m.is_insert, m.times);
    }
};

// A popup notice shown after login.
struct cs_com_popup_notice : Message<cs_com_popup_notice> {
    uint16_t id = 0;      // notice id; notices are shown in id order
    std::string title;    // title text (with its language variants)
    std::string content;  // body text (with its language variants)
    // Address of a picture shown instead of the texts; each _ in it becomes _en or _ind by the chosen
    // language; empty: texts only.
    std::string url;
    // Name of the panel that a click on the picture opens; empty: none.
    std::string open_interface;
    uint8_t sort = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.title, m.content, AtMost<128>(m.url), AtMost<255>(m.open_interface), m.sort);
    }
};

struct cs_com_popup_notice_list : Message<cs_com_popup_notice_list> {
    std::vector<cs_com_popup_notice> notices;

    static void fields(auto& m, auto& io) { io(m.notices); }
};

// One playing card.
struct cs_com_card : Message<cs_com_card> {
    // Rank: 2 to 10, 11 to 13 the face cards, 14 the ace; 0 is a card not shown (drawn face down).
    uint8_t num = 0;
    uint8_t color = 0;  // suit (an id of the card-colour table)

    static void fields(auto& m, auto& io) { io(m.num, m.color); }
    bool operator==(const cs_com_card& other) const { return num == other.num && color == other.color; }
};

// An emoji shown at a table.
struct cs_com_emoticon : Message<cs_com_emoticon> {
    uint8_t type = 0;        // emoji set
    uint8_t id = 0;          // emoji within the set
    uint32_t player_id = 0;  // who sent it

    static void fields(auto& m, auto& io) { io(m.type, m.id, m.player_id); }
};

// A player's new table status.
struct cs_com_update_player_game_status : Message<cs_com_update_player_game_status> {
    uint32_t player_id = 0;
    cs_com_player_game_status status{};

    static void fields(auto& m, auto& io) { io(m.player_id, m.status); }
};

// A chat message at a table.
struct cs_com_chat : Message<cs_com_chat> {
    uint32_t player_id = 0;  // sender; the client fills in its own id before sending
    // Number of a quick phrase (chat table); 0 when content is used.
    uint8_t chat_id = 0;
    std::string content;  // free text; empty for a quick phrase

    static void fields(auto& m, auto& io) { io(m.player_id, m.chat_id, m.content); }
};

// One mobile-recharge entry of the shop and its price.
struct cs_com_rummy_mall : Message<cs_com_rummy_mall> {
    uint8_t id = 0;
    cs_com_resource need_res;  // resource price
    cs_com_item need_item;     // item price
    std::string name;
    uint8_t sort = 0;

    static void fields(auto& m, auto& io) { io(m.id, m.need_res, m.need_item, m.name, m.sort); }
};

// The mobile-recharge entries.
struct cs_com_rummy_mall_list : Message<cs_com_rummy_mall_list> {
    std::vector<cs_com_rummy_mall> list;

    static void fields(auto& m, auto& io) { io(m.list); }
};

// The withdrawal conditions.
struct cs_com_exchange_ratio : Message<cs_com_exchange_ratio> {
    uint32_t agent_ratio = 0;   // ratio for agents
    uint32_t player_ratio = 0;  // ratio for players
    std::string desc;           // description text shown to the player

    static void fields(auto& m, auto& io) { io(m.agent_ratio, m.player_ratio, m.desc); }
};

// Never sent.
struct cs_com_uint8_list : Message<cs_com_uint8_list> {
    std::vector<uint8_t> values;

    static void fields(auto& m, auto& io) { io(m.values); }
};

// Never sent.
struct cs_com_uint16 : Message<cs_com_uint16> {
    uint16_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

// Never sent.
struct cs_com_player_info_list : Message<cs_com_player_info_list> {
    std::vector<cs_com_player_info> players;

    static void fields(auto& m, auto& io) { io(m.players); }
};

}  // namespace cardhall

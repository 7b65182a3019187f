/*
 * Defines the request codes of the administration protocol and the plain data messages that go
 * with it. Each message lists its members once, in fields, and that order is the order on the
 * wire. The format carries no tags, so both ends must agree on the order and width of the members,
 * and a change to either shifts whatever follows.
 */
#pragma once

#include "protocol/common.h"

// The server's administration protocol. The client never speaks it.
namespace cardhall {

// The codes are numbered by position, from lock_account at 0 to update_exchange at 25. A new one
// belongs at the end, since an insertion would renumber those after it.
enum class admin_tp_request_type : uint8_t {
    lock_account,
    unlock_account,
    send_roll_notice,
    delete_roll_notice,
    send_popup_notice,
    delete_popup_notice,
    send_mail,
    change_resource,
    send_bonus,
    add_white_ip,
    delete_white_ip,
    update_server_version,
    update_maintain_notice,
    game_maintain,
    get_room_info,
    create_room,
    add_robot,
    close_robot,
    update_room_prob,
    update_phone_bill,
    update_rummy_mall_type,
    update_rummy_mall_info,
    update_exchange_state,
    update_exchange_ratio,
    get_exchange_state,
    update_exchange,
};

// The empty braces give error the value 0, which is ok, until something else is stored.
struct admin_tp_error : Message<admin_tp_error> {
    cs_com_error_type error{};

    static void fields(auto& m, auto& io) { io(m.error); }
};

// A player_id of 7 with the desc "abc" takes 8 bytes: four for the id, one for the text's size and
// three for the text.
struct admin_lock_account : Message<admin_lock_account> {
    uint32_t player_id = 0;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.player_id, m.desc); }
};

struct admin_unlock_account : Message<admin_unlock_account> {
    uint32_t player_id = 0;
    std::string desc;

    // The limit counts bytes, not characters, so text outside ASCII reaches 128 sooner.
    static void fields(auto& m, auto& io) { io(m.player_id, AtMost<128>(m.desc)); }
};

// The player ids are 64 bits wide here but 32 in the messages that name a single player, so the
// two cannot be swapped on the wire. The list is sent as a dynamic count and then eight bytes for
// each id.
struct admin_mail : Message<admin_mail> {
    uint64_t admin_id = 0;
    std::vector<uint64_t> players;
    uint32_t end_ts = 0;
    std::string title;
    std::string content;
    cs_com_reward reward;

    static void fields(auto& m, auto& io) {
        io(m.admin_id, m.players, m.end_ts, m.title, m.content, m.reward);
    }
};

struct admin_white : Message<admin_white> {
    std::string ip;

    static void fields(auto& m, auto& io) { io(AtMost<64>(m.ip)); }
};

struct admin_game_version : Message<admin_game_version> {
    uint8_t id = 0;
    uint8_t version = 0;

    static void fields(auto& m, auto& io) { io(m.id, m.version); }
};

// The resource comes last as a nested record, its type and 64-bit amount following player_id
// without a length of their own.
struct admin_change_resource : Message<admin_change_resource> {
    uint8_t state = 0;
    uint32_t player_id = 0;
    cs_com_resource res;

    static void fields(auto& m, auto& io) { io(m.state, m.player_id, m.res); }
};

struct admin_bonus : Message<admin_bonus> {
    uint32_t player_id = 0;
    uint32_t num = 0;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.player_id, m.num, AtMost<128>(m.desc)); }
};

struct admin_maintain_notice : Message<admin_maintain_notice> {
    cs_com_channel_type channel{};
    bool is_show = false;
    std::string content;

    static void fields(auto& m, auto& io) { io(m.channel, m.is_show, m.content); }
};

// Takes 9 bytes on the wire, 1 + 4 + 4, because the fields are written one by one and the padding
// of the struct is not sent.
struct admin_room_info : Message<admin_room_info> {
    uint8_t type = 0;
    uint32_t room_num = 0;
    uint32_t player_num = 0;

    static void fields(auto& m, auto& io) { io(m.type, m.room_num, m.player_num); }
};

// The count goes ahead of the rooms, so two rooms take 1 + 2 * 9 = 19 bytes.
struct admin_game_info : Message<admin_game_info> {
    std::vector<admin_room_info> rooms;

    static void fields(auto& m, auto& io) { io(m.rooms); }
};

struct admin_add_robot : Message<admin_add_robot> {
    uint32_t player_id = 0;
    uint8_t num = 0;

    static void fields(auto& m, auto& io) { io(m.player_id, m.num); }
};

struct admin_maintain_game : Message<admin_maintain_game> {
    uint8_t type = 0;
    bool is_close = false;

    static void fields(auto& m, auto& io) { io(m.type, m.is_close); }
};

// All three are single bytes, so one request can name at most 255 rooms.
struct admin_create_room : Message<admin_create_room> {
    uint8_t game_type = 0;
    uint8_t room_type = 0;
    uint8_t room_num = 0;

    static void fields(auto& m, auto& io) { io(m.game_type, m.room_type, m.room_num); }
};

struct admin_update_phone_bill : Message<admin_update_phone_bill> {
    uint64_t guid = 0;
    cs_com_order_status status{};

    static void fields(auto& m, auto& io) { io(m.guid, m.status); }
};

struct admin_game_room_prob : Message<admin_game_room_prob> {
    uint8_t game_type = 0;
    uint8_t room_type = 0;
    uint32_t room_id = 0;
    float prob = 0;

    static void fields(auto& m, auto& io) { io(m.game_type, m.room_type, m.room_id, m.prob); }
};

// The guid has 32 bits here, against 64 in admin_update_phone_bill.
struct admin_exchange : Message<admin_exchange> {
    uint32_t guid = 0;
    bool is_success = false;
    std::string reason;

    static void fields(auto& m, auto& io) { io(m.guid, m.is_success, m.reason); }
};

}  // namespace cardhall

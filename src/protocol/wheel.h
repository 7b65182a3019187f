#pragma once

#include "protocol/common.h"

// The animal lottery wheel.
namespace cardhall {

// Child codes of the requests, each with its body and, after the arrow, the reply that is decoded.
enum class cs_game_dwcp_request_type : uint8_t {
    join,  // cs_com_uint8 -> cs_com_error: the room type
    bet,   // cs_dwcp_bet_list
    leave,
    get_info,
    get_history_record,  // -> cs_dwcp_history_info_list
};

// Child codes of the pushes, each with its body.
enum class cs_game_dwcp_push_type : uint8_t {
    room_info_update,  // cs_dwcp_info: the stakes and the current round
};

// The phase of a round.
enum class cs_dwcp_status : uint8_t { bet, audit };

// Pushes from the client: there are none.
enum class cs_c_game_dwcp_push_type : uint8_t {};

// A stake on one bet class of the wheel.
struct cs_dwcp_bet : Message<cs_dwcp_bet> {
    uint8_t id = 0;  // bet class (wheel bet-class table)
    uint64_t num = 0;
    float multiple = 0;  // payout multiple

    static void fields(auto& m, auto& io) { io(m.id, m.num, m.multiple); }
};

// The current wheel round.
struct cs_dwcp_game : Message<cs_dwcp_game> {
    uint8_t type = 0;         // room type (wheel room-type table)
    cs_dwcp_status status{};  // phase of the round
    uint64_t round = 0;
    uint8_t win_id = 0;  // winning bet class, once known
    cs_com_timer timer;  // the running phase

    static void fields(auto& m, auto& io) { io(m.type, m.status, m.round, m.win_id, m.timer); }
};

// The wheel room: stakes and round.
struct cs_dwcp_info : Message<cs_dwcp_info> {
    std::vector<cs_dwcp_bet> bet_list;  // the stakes of the round
    cs_dwcp_game game;

    static void fields(auto& m, auto& io) { io(m.bet_list, m.game); }
};

struct cs_dwcp_bet_list : Message<cs_dwcp_bet_list> {
    std::vector<cs_dwcp_bet> list;

    static void fields(auto& m, auto& io) { io(m.list); }
};

// One past round.
struct cs_dwcp_history_info : Message<cs_dwcp_history_info> {
    uint64_t round = 0;
    uint8_t win_id = 0;   // winning bet class
    uint64_t reward = 0;  // this player's winnings

    static void fields(auto& m, auto& io) { io(m.round, m.win_id, m.reward); }
};

// Past rounds.
struct cs_dwcp_history_info_list : Message<cs_dwcp_history_info_list> {
    std::vector<cs_dwcp_history_info> list;

    static void fields(auto& m, auto& io) { io(m.list); }
};

}  // namespace cardhall

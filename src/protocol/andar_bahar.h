#pragma once

#include "protocol/common.h"

// Play at an Andar Bahar table.
namespace cardhall {

// Child codes of the requests, each with its body and, after the arrow, the reply that is decoded.
enum class cs_ab_request_type : uint8_t {
    join,  // cs_com_uint8 -> cs_com_error: the room type
    leave,
    change,
    watch,
    sit,
    bet,  // cs_ab_bet: side and amount
    skip,
    send_emoticon,  // cs_com_uint8_double
    add_robot,
    chat,  // cs_com_chat
};

// Child codes of the pushes, each with its body.
enum class cs_ab_push_type : uint8_t {
    room_update,           // cs_ab_room: the table snapshot; opens the push queue
    player_update,         // cs_ab_player: a player joined or changed
    state_update,          // cs_com_uint8: new room state, a cs_ab_room_state value
    bet_update,            // cs_ab_bet_update: a stake was made
    skip_update,           // cs_com_uint32: player id who skipped
    all_bet,               // betting closed
    deal_first_card,       // cs_com_card: the middle card
    deal_card,             // cs_ab_card: a card dealt to a side
    audit,                 // cs_ab_audit: the winning side
    leave_room,            // cs_com_uint32_double: value1 the player who left, value2 the reason
    change_room,           // cs_com_error: result of the change-table request
    watch_room,            // cs_com_uint32: player id who went to watch
    sit_error,             // sitting down failed
    send_emoticon,         // cs_com_emoticon: an emoji
    update_player_status,  // cs_com_update_player_game_status: a player's table status
    chat,                  // cs_com_chat: a chat message
};

enum class cs_ab_room_state : uint8_t { ready, deal, first_bet, second_bet, audit };

enum class cs_ab_side_type : uint8_t { andar, bahar };

// Pushes from the client: there are none.
enum class cs_c_ab_push_type : uint8_t {};

// A stake on one side.
struct cs_ab_bet : Message<cs_ab_bet> {
    cs_ab_side_type type{};
    uint64_t num = 0;

    static void fields(auto& m, auto& io) { io(m.type, m.num); }
};

// One player at an Andar Bahar table.
struct cs_ab_player : Message<cs_ab_player> {
    cs_com_player_info player;
    uint8_t pos = 0;  // seat number
    uint64_t gold = 0;
    std::vector<cs_ab_bet> bets;  // his stakes by side
    bool is_bet = false;          // has staked in this phase
    bool is_wait = false;         // waits for the next round
    bool is_watch = false;        // watching without a seat
    cs_com_player_game_status status{};

    static void fields(auto& m, auto& io) {
        io(m.player, m.pos, m.gold, m.bets, m.is_bet, m.is_wait, m.is_watch, m.status);
    }
};

// A card dealt to one side.
struct cs_ab_card : Message<cs_ab_card> {
    cs_ab_side_type type{};  // the side that gets the card
    cs_com_card card;

    static void fields(auto& m, auto& io) { io(m.type, m.card); }
};

// The whole Andar Bahar table, sent when the player enters it.
struct cs_ab_room : Message<cs_ab_room> {
    uint8_t type = 0;  // room type (Andar Bahar room-type table)
    cs_ab_room_state state{};
    std::vector<cs_ab_player> players;   // everyone at the table
    cs_com_card first_card;              // the middle card
    std::vector<cs_ab_card> side_cards;  // cards dealt to the sides so far, in order
    cs_ab_side_type win_side{};          // the winning side, once known
    cs_com_timer timer;                  // the running countdown

    static void fields(auto& m, auto& io) {
        io(m.type, m.state, m.players, m.first_card, m.side_cards, m.win_side, m.timer);
    }
};

// A player's new stake.
struct cs_ab_bet_update : Message<cs_ab_bet_update> {
    uint32_t player_id = 0;  // who staked
    cs_ab_bet bet;           // the stake added

    static void fields(auto& m, auto& io) { io(m.player_id, m.bet); }
};

// The winning side.
struct cs_ab_audit : Message<cs_ab_audit> {
    cs_ab_side_type type{};  // the winning side
    // The side won during the first betting phase (paid at the first-phase multiple).
    bool is_first = false;

    static void fields(auto& m, auto& io) { io(m.type, m.is_first); }
};

// Cards of both sides; never sent.
struct cs_ab_side_cards : Message<cs_ab_side_cards> {
    std::vector<cs_ab_card> cards;

    static void fields(auto& m, auto& io) { io(m.cards); }
};

}  // namespace cardhall

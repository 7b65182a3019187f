#pragma once

#include "protocol/common.h"

// Play at a Teen Patti table.
namespace cardhall {

// Child codes of the requests, each with its body and, after the arrow, the reply that is decoded.
enum class cs_game_tp_request_type : uint8_t {
    join_room,  // cs_com_uint8 -> cs_com_error: the room type
    bet,        // cs_com_bool: true = raise (double), false = chaal
    look_card,
    look_card_end,
    give_up,  // pack
    side_request,
    side_result,  // cs_com_bool: accept (true) or refuse (false) a side show
    show_card,
    leave_room,
    change_room,
    send_emoticon,       // cs_com_uint8_double
    create_friend_room,  // cs_com_uint8 -> cs_com_error: the chosen room type
    join_friend_room,    // cs_com_uint32 -> cs_com_error: the friend-room number entered
    get_card_info,       // -> cs_tp_card_info_list
    test_add_robot,
    chat,  // cs_com_chat
};

// Child codes of the pushes, each with its body.
enum class cs_game_tp_push_type : uint8_t {
    error_push,            // cs_com_error: a server-side error
    init_room_info,        // cs_game_tp_room_info: the table snapshot; opens the push queue
    player_update,         // cs_game_tp_room_player: a player joined or changed
    room_state_update,     // cs_com_uint8: new room state, a cs_game_tp_room_state value
    first_bet,             // every seated player puts in the first (boot) stake
    send_card,             // cs_game_tp_card_list: this client's own hand
    bet_player_update,     // cs_com_uint32: player id whose turn it is
    bet_info_update,       // cs_game_tp_bet_info: a bet was made
    leave_room,            // cs_com_uint32_double: value1 the player who left, value2 the reason
    change_room,           // cs_com_error: result of the change-table request
    update_player_status,  // cs_com_update_player_game_status: a player's table status
    send_emoticon,         // cs_com_emoticon: an emoji
    banker_changed,        // cs_game_tp_change_banker: a new dealer
    side_show_request,     // cs_com_uint32_double: value1 requester, value2 asked player
    side_show_result,      // cs_game_tp_side_result: outcome of a side show
    card_state_update,   // cs_com_uint32_double: value1 player, value2 new card state (cs_game_tp_card_state)
    look_card,           // a player looked at his cards
    gold_update,         // cs_com_uint32_double: value1 player, value2 his new gold
    audit_update,        // cs_game_tp_audit: settlement of the round
    audit_bonus_reward,  // cs_com_uint64: bonus of the settlement
    chat,                // cs_com_chat: a chat message
};

enum class cs_game_tp_room_state : uint8_t {
    waiting,
    ready,
    first_bet,
    deal_card,
    look_card,
    bet,
    side_card_request,
    side_card_result,
    audit,
};

// A player's cards: not yet dealt, seen, blind or packed.
enum class cs_game_tp_card_state : uint8_t { none, look, no_look, give_up };

// Pushes from the client: there are none.
enum class cs_c_game_tp_push_type : uint8_t {};

// A hand of cards and its type.
struct cs_game_tp_card_list : Message<cs_game_tp_card_list> {
    std::vector<cs_com_card> cards;  // the cards (three in a dealt hand)
    uint8_t type = 0;                // hand type (Teen Patti hand-type table)

    static void fields(auto& m, auto& io) { io(m.cards, m.type); }
};

// One player at a Teen Patti table.
struct cs_game_tp_room_player : Message<cs_game_tp_room_player> {
    cs_com_player_info player;
    uint64_t gold = 0;  // gold at the table
    uint8_t pos = 0;    // seat number, 1 to 5
    uint8_t number = 0;
    uint64_t bet_num_acc = 0;            // total staked in this round
    cs_game_tp_card_list card_list;      // the hand, when known to this client
    cs_game_tp_card_state card_state{};  // blind, seen or packed
    cs_com_player_game_status status{};
    bool is_wait = false;  // waits for the next round

    static void fields(auto& m, auto& io) {
        io(m.player, m.gold, m.pos, m.number, m.bet_num_acc, m.card_list, m.card_state, m.status, m.is_wait);
    }
};

// The whole Teen Patti table, sent when the player enters it.
struct cs_game_tp_room_info : Message<cs_game_tp_room_info> {
    uint32_t room_id = 0;   // room number; shown on the table when not 0
    uint8_t room_type = 0;  // room type (Teen Patti room-type table)
    cs_game_tp_room_state status{};
    std::vector<cs_game_tp_room_player> players;  // everyone at the table
    uint32_t banker_player_id = 0;                // the dealer
    uint32_t cur_bet_player_id = 0;               // whose turn it is
    uint64_t total_bet_num = 0;                   // the pot
    uint32_t look_bet_num = 0;                    // current stake of a player who has seen his cards
    uint32_t no_look_bet_num = 0;                 // current stake of a blind player
    uint32_t cur_bet_num = 0;                     // stake unit of the last bet
    bool is_look = false;                         // the last bettor had seen his cards
    // A side show in progress: requester in value1, asked player in value2.
    cs_com_uint32_double side_player_info;
    uint32_t bet_left_time = 0;  // seconds left of the current turn
    uint8_t remain_dur = 0;      // seconds left of a side-show request in progress

    static void fields(auto& m, auto& io) {
        io(m.room_id, m.room_type, m.status, m.players, m.banker_player_id, m.cur_bet_player_id,
           m.total_bet_num, m.look_bet_num, m.no_look_bet_num, m.cur_bet_num, m.is_look, m.side_player_info,
           m.bet_left_time, m.remain_dur);
    }
};

// One player's hand.
struct cs_game_tp_player_card : Message<cs_game_tp_player_card> {
    uint32_t player_id = 0;
    cs_game_tp_card_list card_list;  // his hand

    static void fields(auto& m, auto& io) { io(m.player_id, m.card_list); }
};

// A bet just made and the new table totals.
struct cs_game_tp_bet_info : Message<cs_game_tp_bet_info> {
    uint32_t bet_player_id = 0;    // who bet
    uint32_t bet_num_cur = 0;      // amount of this bet
    uint64_t bet_num_acc = 0;      // the bettor's total in this round
    uint32_t look_bet_num = 0;     // new stake of a player who has seen his cards
    uint32_t no_look_bet_num = 0;  // new stake of a blind player
    uint32_t total_bet_num = 0;    // the pot
    bool is_double = false;        // the bet was a raise (double)
    uint32_t cur_bet_num = 0;      // stake unit of this bet
    bool is_look = false;          // the bettor had seen his cards

    static void fields(auto& m, auto& io) {
        io(m.bet_player_id, m.bet_num_cur, m.bet_num_acc, m.look_bet_num, m.no_look_bet_num, m.total_bet_num,
           m.is_double, m.cur_bet_num, m.is_look);
    }
};

// A new dealer.
struct cs_game_tp_change_banker : Message<cs_game_tp_change_banker> {
    uint32_t old_banker = 0;  // previous dealer
    uint32_t new_banker = 0;  // new dealer

    static void fields(auto& m, auto& io) { io(m.old_banker, m.new_banker); }
};

// The outcome of a side show.
struct cs_game_tp_side_result : Message<cs_game_tp_side_result> {
    bool is_agree = false;             // the asked player accepted
    uint32_t win_player_id = 0;        // winner of the comparison
    cs_game_tp_player_card initiator;  // requester's hand
    cs_game_tp_player_card acceptor;   // asked player's hand

    static void fields(auto& m, auto& io) { io(m.is_agree, m.win_player_id, m.initiator, m.acceptor); }
};

// The settlement of a round.
struct cs_game_tp_audit : Message<cs_game_tp_audit> {
    uint32_t win_player_id = 0;                   // winner
    uint32_t win_gold = 0;                        // amount won
    std::vector<cs_game_tp_player_card> players;  // the hands shown

    static void fields(auto& m, auto& io) { io(m.win_player_id, m.win_gold, m.players); }
};

// The player's record with one hand type.
struct cs_tp_card_info : Message<cs_tp_card_info> {
    uint8_t type = 0;          // hand type (Teen Patti hand-type table)
    uint32_t total_coumt = 0;  // rounds played with this hand type
    uint32_t win_count = 0;    // rounds won with it

    static void fields(auto& m, auto& io) { io(m.type, m.total_coumt, m.win_count); }
};

// The player's record per hand type (the win-rate panel).
struct cs_tp_card_info_list : Message<cs_tp_card_info_list> {
    std::vector<cs_tp_card_info> list;  // one entry per hand type

    static void fields(auto& m, auto& io) { io(m.list); }
};

// Hands of several players; never sent.
struct cs_game_tp_player_card_list : Message<cs_game_tp_player_card_list> {
    std::vector<cs_game_tp_player_card> list;

    static void fields(auto& m, auto& io) { io(m.list); }
};

}  // namespace cardhall

#pragma once

#include "protocol/common.h"

// Play at a Poker table.
namespace cardhall {

// Child codes of the requests, each with its body and, after the arrow, the reply that is decoded.
enum class cs_poker_request_type : uint8_t {
    join,  // cs_com_uint8 -> cs_com_error: the room type
    leave,
    change,
    watch,
    sit,  // cs_com_uint64: buy-in gold
    look,
    raise,  // cs_com_uint64: raise amount
    call,
    all_in,
    check,
    fold,
    send_emoticon,  // cs_com_uint8_double
    get_card_info,  // -> cs_poker_card_info_list
    add_robot,
    delete_robot,
    chat,  // cs_com_chat
};

// Child codes of the pushes, each with its body.
enum class cs_poker_push_type : uint8_t {
    room_update,           // cs_poker_room: the table snapshot; opens the push queue
    player_update,         // cs_poker_player: a player joined or changed
    state_update,          // cs_com_uint8: new room state, a cs_poker_room_state value
    default_bet_update,    // cs_poker_default_bet: the blinds of a new hand
    bet_player_update,     // cs_com_uint32: player id whose turn it is
    bet_update,            // cs_poker_bet: a bet was made
    deal_cards,            // cs_poker_cards: this client's hole cards
    flop_cards,            // cs_poker_cards: community cards
    audit_update,          // cs_poker_audit: the showdown
    look_end,              // cs_com_uint32: player id whose turn ended
    leave_room,            // cs_com_uint32_double: value1 the player who left, value2 the reason
    change_room,           // cs_com_error: result of the change-table request
    watch,                 // cs_com_uint32: player id who went to watch
    send_emoticon,         // cs_com_emoticon: an emoji
    update_player_status,  // cs_com_update_player_game_status: a player's table status
    chat,                  // cs_com_chat: a chat message
};

enum class cs_poker_room_state : uint8_t { waiting, ready, default_bet, deal, look, flop, bet, audit };

// A player's last action.
enum class cs_poker_bet_state : uint8_t { none, small_blind, big_blind, call, raise, all_in, check, fold };

// Pushes from the client: there are none.
enum class cs_c_poker_push_type : uint8_t {};

// One player at a Poker table.
struct cs_poker_player : Message<cs_poker_player> {
    cs_com_player_info player;
    uint8_t pos = 0;  // seat number
    uint64_t gold = 0;
    uint64_t play_gold = 0;          // chips on the table (the buy-in stack)
    uint64_t bet_num = 0;            // bet in the current betting round
    std::vector<cs_com_card> cards;  // hole cards, when known to this client
    uint8_t card_type = 0;           // hand type
    cs_poker_bet_state bet_state{};  // last action
    bool is_watch = false;           // watching without a seat
    bool is_wait = false;            // waits for the next hand
    cs_com_player_game_status status{};

    static void fields(auto& m, auto& io) {
        io(m.player, m.pos, m.gold, m.play_gold, m.bet_num, m.cards, m.card_type, m.bet_state, m.is_watch,
           m.is_wait, m.status);
    }
};

// One player's showdown.
struct cs_poker_audit_info : Message<cs_poker_audit_info> {
    uint32_t player_id = 0;
    std::vector<cs_com_card> cards;       // his hole cards, shown at his seat
    std::vector<cs_com_card> flop_cards;  // the community cards that are part of his best hand
    std::vector<cs_com_card> own_cards;   // his hole cards that are part of his best hand
    uint8_t card_type = 0;                // hand type (Poker hand-type table)
    uint32_t win_num = 0;                 // amount won

    static void fields(auto& m, auto& io) {
        io(m.player_id, m.cards, m.flop_cards, m.own_cards, m.card_type, m.win_num);
    }
};

// The winners of one pot.
struct cs_poker_audit_list : Message<cs_poker_audit_list> {
    std::vector<uint32_t> list;

    static void fields(auto& m, auto& io) { io(m.list); }
};

// The showdown of a hand.
struct cs_poker_audit : Message<cs_poker_audit> {
    std::vector<cs_poker_audit_info> players;  // one entry per player in the showdown
    // One entry per pot; empty when no hand had to be shown (the first entry of players then wins).
    std::vector<cs_poker_audit_list> list;

    static void fields(auto& m, auto& io) { io(m.players, m.list); }
};

// The whole Poker table, sent when the player enters it.
struct cs_poker_room : Message<cs_poker_room> {
    uint8_t type = 0;  // room type (Poker room-type table)
    cs_poker_room_state state{};
    std::vector<cs_poker_player> players;  // everyone at the table
    uint32_t banker_id = 0;                // the dealer
    uint32_t bet_player_id = 0;            // whose turn it is
    std::vector<cs_com_card> cards;        // community cards
    uint64_t turn_bet_num = 0;             // highest bet of the current betting round
    uint64_t total_bet_num = 0;            // the pot
    uint32_t gold_max_player_id = 0;       // player with the most gold
    uint64_t second_gold_num = 0;          // second-highest gold
    cs_poker_audit audit;                  // the showdown, in state audit
    cs_com_timer timer;                    // the running countdown

    static void fields(auto& m, auto& io) {
        io(m.type, m.state, m.players, m.banker_id, m.bet_player_id, m.cards, m.turn_bet_num, m.total_bet_num,
           m.gold_max_player_id, m.second_gold_num, m.audit, m.timer);
    }
};

// One bet.
struct cs_poker_bet : Message<cs_poker_bet> {
    uint32_t player_id = 0;
    uint64_t bet = 0;
    cs_poker_bet_state state{};

    static void fields(auto& m, auto& io) { io(m.player_id, m.bet, m.state); }
};

// The forced bets (blinds) of a new hand.
struct cs_poker_default_bet : Message<cs_poker_default_bet> {
    std::vector<cs_poker_bet> bets;  // one entry per forced bet

    static void fields(auto& m, auto& io) { io(m.bets); }
};

// Cards dealt.
struct cs_poker_cards : Message<cs_poker_cards> {
    uint32_t player_id = 0;  // whose cards (the hole cards of deal_cards)
    std::vector<cs_com_card> cards;
    uint8_t card_type = 0;  // hand type so far

    static void fields(auto& m, auto& io) { io(m.player_id, m.cards, m.card_type); }
};

// The player's record with one hand type.
struct cs_poker_card_info : Message<cs_poker_card_info> {
    uint8_t type = 0;          // hand type (Poker hand-type table)
    uint32_t total_coumt = 0;  // hands played with this type
    uint32_t win_count = 0;    // hands won with it

    static void fields(auto& m, auto& io) { io(m.type, m.total_coumt, m.win_count); }
};

// The player's record per hand type (the win-rate panel).
struct cs_poker_card_info_list : Message<cs_poker_card_info_list> {
    std::vector<cs_poker_card_info> list;  // one entry per hand type

    static void fields(auto& m, auto& io) { io(m.list); }
};

}  // namespace cardhall

#pragma once

#include "protocol/message.h"

// The rows of the tables behind the games. A row's first field is its key.
namespace cardhall {

// A level of Teen Patti room.
struct g_tp_room_type : Message<g_tp_room_type> {
    uint8_t id = 0;  // E_g_tp_room_type
    std::string codeName;
    std::string desc;
    std::string icon;
    std::string name;
    uint32_t min_limit = 0;          // least gold to enter
    uint32_t max_limit = 0;          // most gold to enter; 0: any
    uint32_t min_leave = 0;          // least gold to stay
    uint32_t min_bet = 0;            // the boot
    uint32_t max_bet_per_round = 0;  // the cap of one bet
    uint32_t total_bet = 0;          // the pot limit
    uint32_t room_cost = 0;
    float charge = 0;
    float pool_draw = 0;
    uint32_t player_exp = 0;
    float card_prob = 0;
    uint8_t card_min_num = 0;
    uint8_t order = 0;  // place in the lobby
    uint8_t is_open = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.codeName, m.desc, m.icon, m.name, m.min_limit, m.max_limit, m.min_leave, m.min_bet,
           m.max_bet_per_round, m.total_bet, m.room_cost, m.charge, m.pool_draw, m.player_exp, m.card_prob,
           m.card_min_num, m.order, m.is_open);
    }
};

// A Teen Patti hand type.
struct g_tp_card_type : Message<g_tp_card_type> {
    uint8_t id = 0;  // E_g_tp_card_type
    std::string codeName;
    std::string type_name;  // text key
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.type_name, m.desc); }
};

// A level of Rummy room.
struct g_rummy_room_type : Message<g_rummy_room_type> {
    uint8_t id = 0;  // E_g_rummy_room_type
    std::string codeName;
    std::string desc;
    std::string icon;
    std::string name;
    uint8_t deck_num = 0;    // decks of 54 cards
    uint8_t card_num = 0;    // cards dealt to each player
    uint32_t min_limit = 0;  // least gold to enter
    uint32_t max_limit = 0;  // most gold to enter; 0: any
    uint32_t min_leave = 0;  // least gold to stay
    uint32_t per_num = 0;    // gold per point
    uint32_t max_win_num = 0;
    uint8_t first_drop_points = 0;  // before the player's first draw
    uint8_t middle_drop_points = 0;
    uint8_t max_loss_points = 0;
    uint32_t room_cost = 0;
    float charge = 0;
    float pool_draw = 0;
    uint32_t player_exp = 0;
    uint8_t order = 0;
    uint8_t is_open = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.codeName, m.desc, m.icon, m.name, m.deck_num, m.card_num, m.min_limit, m.max_limit,
           m.min_leave, m.per_num, m.max_win_num, m.first_drop_points, m.middle_drop_points,
           m.max_loss_points, m.room_cost, m.charge, m.pool_draw, m.player_exp, m.order, m.is_open);
    }
};

// The face of a Rummy card id.
struct g_rummy_card : Message<g_rummy_card> {
    uint8_t id = 0;
    uint8_t num = 0;    // 1 the ace to 13 the king; above 14 a printed joker; 0 the back
    uint8_t color = 0;  // E_g_card_color_type

    static void fields(auto& m, auto& io) { io(m.id, m.num, m.color); }
};

// A level of Poker room.
struct g_poker_room_type : Message<g_poker_room_type> {
    uint8_t id = 0;  // E_g_poker_room_type
    std::string codeName;
    std::string desc;
    std::string icon;
    std::string name;
    uint32_t min_limit = 0;  // least gold to enter, and the smallest buy-in
    uint32_t max_limit = 0;  // most gold to enter, and the largest buy-in
    uint32_t min_bet = 0;    // the small blind
    std::string raise_bet;   // preset fractions of the largest raise: "[0.25,0.5]"
    uint32_t room_cost = 0;
    float charge = 0;
    float pool_draw = 0;
    uint32_t player_exp = 0;
    uint8_t order = 0;
    uint8_t is_open = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.codeName, m.desc, m.icon, m.name, m.min_limit, m.max_limit, m.min_bet, m.raise_bet,
           m.room_cost, m.charge, m.pool_draw, m.player_exp, m.order, m.is_open);
    }
};

// A Poker hand type.
struct g_poker_card_type : Message<g_poker_card_type> {
    uint8_t id = 0;  // E_g_poker_card_type
    std::string codeName;
    std::string type_name;  // text key
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.type_name, m.desc); }
};

// A level of Andar Bahar room.
struct g_ab_room_type : Message<g_ab_room_type> {
    uint8_t id = 0;  // E_g_ab_room_type
    std::string codeName;
    std::string desc;
    std::string icon;
    std::string name;
    uint32_t min_limit = 0;  // least gold to enter
    uint32_t max_limit = 0;  // most gold to enter; 0: any
    uint32_t min_leave = 0;  // least gold to stay
    uint32_t min_bet = 0;
    uint32_t max_bet = 0;
    std::string bet_list;      // chip values: "[10,50]"
    float first_multiple = 0;  // payout factor of a settlement marked first
    uint8_t multiple = 0;      // payout factor otherwise
    uint32_t room_cost = 0;
    float charge = 0;  // the fee, as a fraction of the winnings
    float pool_draw = 0;
    uint32_t player_exp = 0;
    uint8_t order = 0;
    uint8_t is_open = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.codeName, m.desc, m.icon, m.name, m.min_limit, m.max_limit, m.min_leave, m.min_bet,
           m.max_bet, m.bet_list, m.first_multiple, m.multiple, m.room_cost, m.charge, m.pool_draw,
           m.player_exp, m.order, m.is_open);
    }
};

// A room of the animal wheel.
struct g_dwcp_room_type : Message<g_dwcp_room_type> {
    uint8_t id = 0;  // E_g_dwcp_room_type
    std::string codeName;
    std::string desc;
    std::string icon;
    std::string name;
    uint32_t bet_num1 = 0;  // the three chip values
    uint32_t bet_num2 = 0;
    uint32_t bet_num3 = 0;
    uint32_t bet_time = 0;          // seconds of betting
    uint32_t bet_surplus_time = 0;  // the last seconds, counted down in red
    uint32_t audit_time = 0;
    float same_color_multiple = 0;
    float same_animal_multiple = 0;
    float same_color_and_animal_multiple = 0;
    uint32_t default_bet_num = 0;  // the chip chosen at first
    uint16_t history_num = 0;
    uint8_t order = 0;
    uint8_t is_open = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.codeName, m.desc, m.icon, m.name, m.bet_num1, m.bet_num2, m.bet_num3, m.bet_time,
           m.bet_surplus_time, m.audit_time, m.same_color_multiple, m.same_animal_multiple,
           m.same_color_and_animal_multiple, m.default_bet_num, m.history_num, m.order, m.is_open);
    }
};

// An animal in a colour: one sector of the wheel.
struct g_dwcp_bet_class : Message<g_dwcp_bet_class> {
    uint8_t id = 0;
    std::string name;         // text key
    std::string icon;         // stem of its sprites, which end in "_1" and "_2"
    uint8_t animal_type = 0;  // E_g_dwcp_animal_type
    uint8_t color_type = 0;   // E_g_dwcp_color_type

    static void fields(auto& m, auto& io) { io(m.id, m.name, m.icon, m.animal_type, m.color_type); }
};

// A worked example in the help of the wheel.
struct c_dwcp_help : Message<c_dwcp_help> {
    uint8_t id = 0;
    std::string title;      // text key
    std::string content;    // text key of four lines: "[a,b,c,d]"
    uint8_t bet_id = 0;     // the bet class staked on
    uint8_t result_id = 0;  // the bet class that won

    static void fields(auto& m, auto& io) { io(m.id, m.title, m.content, m.bet_id, m.result_id); }
};

}  // namespace cardhall

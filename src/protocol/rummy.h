#pragma once

#include "protocol/common.h"

// Play at a Rummy table. A card travels as one byte, its id in the Rummy card table.
namespace cardhall {

// Child codes of the requests, each with its body and, after the arrow, the reply that is decoded.
enum class cs_rummy_request_type : uint8_t {
    join,  // cs_com_uint8 -> cs_com_error: the room type
    leave,
    change,
    draw,     // cs_com_uint8: the pile, a cs_rummy_pile_type value
    discard,  // cs_com_uint8: id of the card
    drop,
    show,           // cs_com_uint8: id of the card put down for the show
    confirm,        // cs_rummy_group_list: the player's groups
    send_emoticon,  // cs_com_uint8_double
    group_update,   // cs_rummy_group_list: the player's groups
    add_robot,
    delete_robot,
    chat,  // cs_com_chat
};

// Child codes of the pushes, each with its body.
enum class cs_rummy_push_type : uint8_t {
    room_update,         // cs_rummy_room: the table snapshot; opens the push queue
    player_update,       // cs_rummy_player: a player joined or changed
    state_update,        // cs_com_uint8: new room state, a cs_rummy_room_state value
    draw_player_update,  // cs_com_uint32: player id whose turn it is
    draw_update,         // cs_rummy_draw: a card was drawn
    discard_update,      // cs_rummy_discard_update: a card was discarded or put down for the show
    pile_update,         // cs_com_uint8: the draw pile was renewed
    deal_card,           // cs_rummy_deal: a new deal
    win_player,          // cs_rummy_point: the player who made a valid show
    loss_player,         // cs_rummy_point: a player lost this deal
    audit_update,        // cs_rummy_audit_list: the result of the deal
    confirm_group,       // players must confirm their groups
    leave_room,          // cs_rummy_leave: a player left
    change_room,         // cs_com_error: result of the change-table request
    send_emoticon,       // cs_com_emoticon: an emoji
    chat,                // cs_com_chat: a chat message
};

enum class cs_rummy_room_state : uint8_t { waiting, ready, deal, draw, confirm, player_confirm };

// Where a card is drawn from.
enum class cs_rummy_pile_type : uint8_t { deck, discard };

enum class cs_rummy_group_type : uint8_t {
    none,
    unmatched,
    pure_sequence,
    impure_sequence,
    pure_set,
    impure_set
};

// Why a player lost a deal.
enum class cs_rummy_loss_type : uint8_t { leave, change, drop, loss, fail_show };

// Pushes from the client: there are none.
enum class cs_c_rummy_push_type : uint8_t {};

// One group of cards in a hand.
struct cs_rummy_group : Message<cs_rummy_group> {
    uint8_t id = 0;  // group number
    cs_rummy_group_type type{};
    std::vector<uint8_t> cards;  // card ids (Rummy card table)

    static void fields(auto& m, auto& io) { io(m.id, m.type, m.cards); }
};

// One player at a Rummy table.
struct cs_rummy_player : Message<cs_rummy_player> {
    cs_com_player_info player;
    uint8_t pos = 0;  // seat number
    uint64_t gold = 0;
    std::vector<cs_rummy_group> groups;
    bool is_wait = false;     // waits for the next deal
    bool is_draw = false;     // has drawn in this turn
    bool is_drop = false;     // has dropped
    bool is_show = false;     // has made the show
    bool is_confirm = false;  // has confirmed his groups

    static void fields(auto& m, auto& io) {
        io(m.player, m.pos, m.gold, m.groups, m.is_wait, m.is_draw, m.is_drop, m.is_show, m.is_confirm);
    }
};

// The whole Rummy table, sent when the player enters it.
struct cs_rummy_room : Message<cs_rummy_room> {
    uint8_t type = 0;  // room type (Rummy room-type table)
    cs_rummy_room_state state{};
    uint32_t banker_id = 0;                // the dealer
    std::vector<cs_rummy_player> players;  // everyone at the table
    uint8_t special_card = 0;              // the cut card that decides the wild cards
    uint32_t draw_player_id = 0;           // whose turn it is
    std::vector<uint8_t> discard_pile;     // the discard pile, top card first
    uint8_t show_card = 0;                 // the card put down for the show
    uint32_t gold_pool = 0;                // gold in the pool
    uint32_t win_player_id = 0;            // the winner
    uint32_t show_player_id = 0;           // who made the show
    bool is_first = false;                 // no card has been discarded yet in this deal
    cs_com_timer timer;                    // the running countdown

    static void fields(auto& m, auto& io) {
        io(m.type, m.state, m.banker_id, m.players, m.special_card, m.draw_player_id, m.discard_pile,
           m.show_card, m.gold_pool, m.win_player_id, m.show_player_id, m.is_first, m.timer);
    }
};

// A player's groups.
struct cs_rummy_group_list : Message<cs_rummy_group_list> {
    std::vector<cs_rummy_group> groups;

    static void fields(auto& m, auto& io) { io(m.groups); }
};

// The deal: this client's hand and the opening cards.
struct cs_rummy_deal : Message<cs_rummy_deal> {
    uint8_t special_card = 0;    // the cut card
    uint8_t discard = 0;         // the first card of the discard pile
    std::vector<uint8_t> cards;  // this client's hand

    static void fields(auto& m, auto& io) { io(m.special_card, m.discard, m.cards); }
};

// A card drawn.
struct cs_rummy_draw : Message<cs_rummy_draw> {
    uint32_t player_id = 0;     // who drew
    cs_rummy_pile_type type{};  // from which pile
    uint8_t card = 0;           // the card drawn; 0 when it is not shown to this client

    static void fields(auto& m, auto& io) { io(m.player_id, m.type, m.card); }
};

// A card discarded or put down for the show.
struct cs_rummy_discard_update : Message<cs_rummy_discard_update> {
    uint32_t player_id = 0;  // who discarded
    uint8_t card = 0;
    // The card was put down for the show, not on the discard pile.
    bool is_show = false;

    static void fields(auto& m, auto& io) { io(m.player_id, m.card, m.is_show); }
};

// A player's points at the end of his game.
struct cs_rummy_point : Message<cs_rummy_point> {
    uint32_t player_id = 0;
    uint8_t point = 0;               // his points
    cs_rummy_loss_type loss_type{};  // why he lost
    uint8_t fail_show_card = 0;      // the card of a failed show

    static void fields(auto& m, auto& io) { io(m.player_id, m.point, m.loss_type, m.fail_show_card); }
};

// One player's line of the result.
struct cs_rummy_audit : Message<cs_rummy_audit> {
    cs_com_player_info player;
    bool is_drop = false;  // dropped
    std::vector<cs_rummy_group> groups;
    uint8_t point = 0;
    bool is_win = false;  // the winner
    uint64_t gold = 0;    // gold won or lost

    static void fields(auto& m, auto& io) { io(m.player, m.is_drop, m.groups, m.point, m.is_win, m.gold); }
};

// The result of a deal.
struct cs_rummy_audit_list : Message<cs_rummy_audit_list> {
    std::vector<cs_rummy_audit> list;  // one line per player

    static void fields(auto& m, auto& io) { io(m.list); }
};

// A player left the table.
struct cs_rummy_leave : Message<cs_rummy_leave> {
    uint32_t player_id = 0;  // who left
    uint8_t state = 0;       // reason, a cs_com_leave_room_status value
    uint8_t point = 0;       // points lost by leaving

    static void fields(auto& m, auto& io) { io(m.player_id, m.state, m.point); }
};

}  // namespace cardhall

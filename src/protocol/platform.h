#pragma once

#include "protocol/common.h"

// Everything outside the tables: login, the player state, mail, the bag, tasks, the shop and the wallet.
namespace cardhall {

// Child codes of the requests, each with its body and, after the arrow, the reply that is decoded.
enum class cs_pt_request_type : uint8_t {
    heartbeat,      // its reply marks the connection alive
    login,          // cs_pt_login -> cs_pt_player_state: the session string of the web login
    save_gold,      // cs_com_uint64: gold to move into the safe box
    withdraw_gold,  // cs_com_uint64: gold to take out of the safe box
    read_mail,      // cs_com_uint32: guid of the mail
    read_mail_all,
    delete_mail,  // cs_com_uint32: guid of the mail
    delete_mail_all,
    get_mail_reward,      // cs_com_uint32: guid of the mail
    get_mail_reward_all,  // never sent
    shopping,             // cs_com_uint8: id of the shop entry
    use_item,             // cs_com_uint32: guid of the bag entry (a scratch card)
    free_gua_gua,         // the free scratch card
    sign,                 // daily sign-in
    get_free_gold,        // reward after a rewarded video
    get_popup_notice,     // -> cs_com_popup_notice_list
    get_task_reward,      // cs_com_uint8: the type of the task (cs_pt_task)
    look_invite_players,  // never sent
    input_invite_code,    // cs_com_uint32 -> cs_com_error: the invitation code entered
    get_invite_reward,    // cs_com_uint8: id of the invitation reward
    change_icon,          // cs_pt_change_icon
    change_name,          // cs_com_string -> cs_com_error: the new name
    change_gender,        // cs_com_uint8: the chosen gender, a cs_com_gender_type value
    change_player_info,   // cs_com_player_info -> cs_com_error
    check_room,           // never sent
    get_pool_bonus,       // cs_com_uint8 -> cs_com_uint64: always 1; the reply holds the jackpot amount
    reward_game_bonus,    // cs_com_uint32: guid of the game bonus
    get_game_info,        // -> cs_pt_game_info
    share,                // a share was completed
    order_request,        // cs_com_uint8 -> cs_com_uint32
    order_verify,         // cs_order_verify -> cs_com_error: order guid and store purchase token
    get_invite_state,     // never sent
    exchange_phone_bill,  // cs_pt_phone_bill_req
    get_rummy_mall,       // -> cs_com_rummy_mall_list
    exchange_money,       // cs_pt_exchange_req
    get_exchange_list,    // -> cs_pt_exchange_results
    get_exchange_info,    // -> cs_com_exchange_ratio
};

// Child codes of the pushes, each with its body.
enum class cs_pt_push_type : uint8_t {
    heartbeat,           // the server's heartbeat
    error_push,          // cs_com_error: a server-side error
    player_info_update,  // cs_com_player_info: new public profile
    mail_add,            // cs_pt_mail: a new mail
    mail_update,         // cs_pt_mails: changed mails, matched by guid
    mail_delete,         // cs_com_uint32_list: guids of deleted mails
    item_add,            // cs_pt_item: a new bag entry
    item_update,         // cs_pt_item: a changed bag entry, matched by guid
    item_delete,         // cs_com_uint32: guid of a removed bag entry
    resource_update,     // cs_com_resource: new amount of a resource: type 1 is gold, any other diamonds
    safe_gold_update,    // cs_com_uint64_double: value1 gold in hand, value2 gold in the safe box
    notice_update,       // cs_com_notice: a new or changed scrolling notice
    notice_delete,       // cs_com_uint32: id of a removed scrolling notice
    sign_times_update,   // cs_com_uint8: days signed in in a row
    task_add,            // cs_pt_task: a task (replaces the one of the same type)
    task_update,         // cs_pt_task: a task's progress
    task_list_update,    // all tasks start again from count 0
    update_invite_num,   // cs_com_uint8: number of invited players
    update_other_invite_code,  // cs_com_uint32: the inviter's code
    add_invite_reward_id,      // cs_com_uint8: id of a collected invitation reward
    player_level_update,       // cs_com_uint32_double: value1 level, value2 experience
    add_emoji,
    add_game_bonus,           // cs_pt_game_bonus: a new game bonus
    update_game_bonus,        // cs_pt_game_bonus: a changed game bonus, matched by guid
    daily_update,             // cs_pt_daily: the new day's counters
    free_gua_gua_update,      // cs_pt_free_gua_gua: the free scratch card again
    look_ad_update,           // cs_com_timer: wait until the next rewarded video
    look_ad_reward,           // cs_com_resource: reward of a watched rewarded video
    add_phone_bill,           // cs_pt_phone_bill_info: a new mobile-recharge order
    update_phone_bill,        // cs_pt_phone_bill_info: a changed mobile-recharge order, matched by guid
    update_phone_bill_state,  // cs_com_bool: mobile recharge available or not
    add_exchange,             // cs_pt_exchange_result: a new withdrawal order
    update_exchange,          // cs_pt_exchange_result: a withdrawal order changed
    update_exchange_state,    // cs_com_bool: withdrawal available or not
};

enum class cs_pt_login_type : uint8_t { tourist, facebook, test };

// Pushes from the client: there are none.
enum class cs_c_pt_push_type : uint8_t {};

// The day's counters.
struct cs_pt_daily : Message<cs_pt_daily> {
    // The current day; when it ends the client resets the daily counters.
    cs_com_timer timer;
    bool is_sign = false;            // signed in today
    bool is_share = false;           // shared today
    uint8_t free_gold_times = 0;     // free-gold rewards taken today
    uint8_t free_gua_gua_times = 0;  // free scratch cards taken today

    static void fields(auto& m, auto& io) {
        io(m.timer, m.is_sign, m.is_share, m.free_gold_times, m.free_gua_gua_times);
    }
};

struct cs_pt_mail : Message<cs_pt_mail> {
    uint32_t guid = 0;
    uint32_t create_ts = 0;  // creation time, in Unix seconds
    bool is_read = false;
    uint32_t read_ts = 0;  // time of reading
    bool is_get = false;   // reward collected
    std::string title;
    std::string content;
    uint8_t type = 0;  // mail type (mail-type table)
    cs_com_reward reward;

    static void fields(auto& m, auto& io) {
        io(m.guid, m.create_ts, m.is_read, m.read_ts, m.is_get, m.title, m.content, m.type, m.reward);
    }
};

// One item in the bag.
struct cs_pt_item : Message<cs_pt_item> {
    uint32_t guid = 0;     // id of this bag entry
    uint16_t item_id = 0;  // item id (item table)
    uint32_t item_num = 0;
    cs_com_timer timer;  // validity period
    // Amount of the resource that using it gives (the prize of a scratch card).
    uint32_t res_num = 0;

    static void fields(auto& m, auto& io) { io(m.guid, m.item_id, m.item_num, m.timer, m.res_num); }
};

// The player's invitation state.
struct cs_pt_invite_info : Message<cs_pt_invite_info> {
    bool is_open = false;  // invitations available
    uint32_t code = 0;     // the player's own invitation code
    // Code of the player who invited this one; 0: none entered yet.
    uint32_t other_code = 0;
    uint8_t player_num = 0;           // number of players invited
    std::vector<uint8_t> reward_ids;  // ids of the invitation rewards collected
    std::string url;                  // address shared with an invitation

    static void fields(auto& m, auto& io) {
        io(m.is_open, m.code, m.other_code, m.player_num, m.reward_ids, m.url);
    }
};

// One game bonus (a prize to collect).
struct cs_pt_game_bonus : Message<cs_pt_game_bonus> {
    uint32_t guid = 0;
    uint32_t num = 0;
    uint32_t ts = 0;      // time, in Unix seconds
    bool is_get = false;  // collected
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.guid, m.num, m.ts, m.is_get, m.desc); }
};

// One task's progress.
struct cs_pt_task : Message<cs_pt_task> {
    uint8_t type = 0;        // task id (task table)
    uint8_t count = 0;       // progress
    bool is_reward = false;  // reward collected

    static void fields(auto& m, auto& io) { io(m.type, m.count, m.is_reward); }
};

// The free scratch card.
struct cs_pt_free_gua_gua : Message<cs_pt_free_gua_gua> {
    cs_com_timer timer;     // wait until the next free scratch card
    uint32_t next_num = 0;  // prize of the next free scratch card

    static void fields(auto& m, auto& io) { io(m.timer, m.next_num); }
};

// One mobile-recharge order and its state.
struct cs_pt_phone_bill_info : Message<cs_pt_phone_bill_info> {
    uint64_t guid = 0;
    cs_com_rummy_mall info;  // the entry bought
    std::string number;      // the phone number
    uint32_t ts = 0;         // order time, in Unix seconds
    cs_com_order_status status{};

    static void fields(auto& m, auto& io) { io(m.guid, m.info, m.number, m.ts, m.status); }
};

// The logged-in player's whole state, the reply to login.
struct cs_pt_player_state : Message<cs_pt_player_state> {
    uint8_t error = 0;
    // Server time of the reply in Unix seconds; the client clock starts from it.
    uint32_t ts = 0;
    bool is_first_login = false;  // first login of the account
    cs_com_player_info player_info;
    // The table the player still sits at: game type (E_g_game_type, 0: none) in value1, room type in value2.
    cs_com_uint8_double room_info;
    uint64_t gold = 0;           // gold in hand
    uint64_t safe_gold_num = 0;  // gold in the safe box
    uint64_t diamond = 0;
    cs_pt_daily daily;
    std::vector<cs_pt_mail> mails;
    std::vector<cs_pt_item> items;       // the bag
    std::vector<cs_com_notice> notices;  // the scrolling notices
    uint8_t continue_sign_times = 0;     // days signed in in a row
    cs_pt_invite_info invite_info;
    std::vector<uint8_t> emoji_list;  // ids of the emoji sets the player owns
    std::vector<cs_pt_game_bonus> game_bonuses;
    std::vector<cs_pt_task> task_list;
    cs_pt_free_gua_gua free_gua_gua;
    cs_com_timer look_ad_timer;                          // wait until the next rewarded video
    std::vector<cs_pt_phone_bill_info> phone_bill_list;  // mobile-recharge orders
    bool is_open_phone_bill = false;                     // mobile recharge available
    bool is_open_exchange = false;                       // withdrawal available

    static void fields(auto& m, auto& io) {
        io(m.error, m.ts, m.is_first_login, m.player_info, m.room_info, m.gold, m.safe_gold_num, m.diamond,
           m.daily, m.mails, m.items, m.notices, m.continue_sign_times, m.invite_info, m.emoji_list,
           m.game_bonuses, m.task_list, m.free_gua_gua, m.look_ad_timer, m.phone_bill_list,
           m.is_open_phone_bill, m.is_open_exchange);
    }
};

// The body of the login request.
struct cs_pt_login : Message<cs_pt_login> {
    std::string session;  // the session string returned by the web login

    static void fields(auto& m, auto& io) { io(m.session); }
};

struct cs_pt_mails : Message<cs_pt_mails> {
    std::vector<cs_pt_mail> mails;  // each replaces the held mail with the same guid

    static void fields(auto& m, auto& io) { io(m.mails); }
};

// The player's record in one game.
struct cs_pt_game_data : Message<cs_pt_game_data> {
    uint8_t type = 0;              // game type (E_g_game_type)
    uint32_t win_times = 0;        // games won
    uint32_t lose_times = 0;       // games lost
    uint32_t high_win_streak = 0;  // longest run of wins

    static void fields(auto& m, auto& io) { io(m.type, m.win_times, m.lose_times, m.high_win_streak); }
};

// The player's game statistics.
struct cs_pt_game_info : Message<cs_pt_game_info> {
    uint32_t max_gold = 0;                   // most gold ever held
    uint32_t max_win_gold = 0;               // biggest single win
    std::vector<cs_pt_game_data> data_list;  // one entry per game

    static void fields(auto& m, auto& io) { io(m.max_gold, m.max_win_gold, m.data_list); }
};

// The new avatar.
struct cs_pt_change_icon : Message<cs_pt_change_icon> {
    uint8_t id = 0;  // number of the built-in avatar
    // Address of the social-network profile picture; empty for guests.
    std::string fb_id;

    static void fields(auto& m, auto& io) { io(m.id, AtMost<64>(m.fb_id)); }
};

// A store purchase to verify.
struct cs_order_verify : Message<cs_order_verify> {
    uint32_t guid = 0;  // the order id of the order_request reply
    std::string token;  // the store's purchase token

    static void fields(auto& m, auto& io) { io(m.guid, AtMost<512>(m.token)); }
};

// A mobile-recharge order.
struct cs_pt_phone_bill_req : Message<cs_pt_phone_bill_req> {
    uint8_t id = 0;            // id of the mobile-recharge entry (cs_com_rummy_mall.id)
    std::string phone_number;  // the number to recharge

    static void fields(auto& m, auto& io) { io(m.id, AtMost<32>(m.phone_number)); }
};

// A withdrawal order.
struct cs_pt_exchange_req : Message<cs_pt_exchange_req> {
    uint64_t gold = 0;               // gold to withdraw
    uint32_t money = 0;              // money to receive
    std::string collection_account;  // account that receives the money

    static void fields(auto& m, auto& io) { io(m.gold, m.money, AtMost<64>(m.collection_account)); }
};

// One withdrawal order and its state.
struct cs_pt_exchange_result : Message<cs_pt_exchange_result> {
    uint32_t guid = 0;
    uint64_t gold = 0;               // gold withdrawn
    uint32_t money = 0;              // money paid out
    std::string collection_account;  // receiving account
    cs_com_order_status status{};
    std::string reason;  // why it failed
    uint32_t ts = 0;     // order time, in Unix seconds

    static void fields(auto& m, auto& io) {
        io(m.guid, m.gold, m.money, AtMost<64>(m.collection_account), m.status, m.reason, m.ts);
    }
};

// The player's withdrawal orders.
struct cs_pt_exchange_results : Message<cs_pt_exchange_results> {
    std::vector<cs_pt_exchange_result> list;

    static void fields(auto& m, auto& io) { io(m.list); }
};

// The server's record of a login session; never sent.
struct cs_pt_session : Message<cs_pt_session> {
    cs_pt_login_type login_type{};
    cs_com_channel_type channel{};
    std::string device_id;
    std::string user_id;    // social-network user id
    std::string fb_name;    // social-network name
    std::string fb_icon;    // social-network picture address
    uint32_t valid_ts = 0;  // end of validity
    std::string user_name;

    static void fields(auto& m, auto& io) {
        io(m.login_type, m.channel, AtMost<512>(m.device_id), AtMost<64>(m.user_id), AtMost<128>(m.fb_name),
           AtMost<128>(m.fb_icon), m.valid_ts, AtMost<128>(m.user_name));
    }
};

}  // namespace cardhall

#pragma once

#include "protocol/message.h"

// The rows of the tables behind texts, settings, the lobby, the shop and chat. A row's first field is its
// key.
namespace cardhall {

// A text in every language.
struct c_loc_text : Message<c_loc_text> {
    std::string id;
    std::string chinese;
    std::string english;
    std::string india1;  // Hindi, stored unshaped
    std::string india2;
    std::string india3;
    std::string india4;
    std::string korea;

    static void fields(auto& m, auto& io) {
        io(m.id, m.chinese, m.english, m.india1, m.india2, m.india3, m.india4, m.korea);
    }
};

// A setting. Its readers know which of the three values it uses.
struct g_global_var : Message<g_global_var> {
    uint16_t id = 0;  // E_g_global_var
    std::string codeName;
    std::string desc;
    int32_t valInt = 0;
    float valFloat = 0;
    std::string valString;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc, m.valInt, m.valFloat, m.valString); }
};

// A built-in avatar.
struct c_icon : Message<c_icon> {
    uint8_t id = 0;
    std::string name;
    std::string icon;  // sprite

    static void fields(auto& m, auto& io) { io(m.id, m.name, m.icon); }
};

// A player level and what reaching it gives.
struct g_player_level : Message<g_player_level> {
    uint16_t level = 0;
    uint32_t need_exp = 0;  // experience that completes the level
    uint8_t reward_res_type = 0;
    uint32_t reward_res_num = 0;
    uint16_t reward_item_id = 0;
    uint32_t reward_item_num = 0;
    std::string desc;  // text key

    static void fields(auto& m, auto& io) {
        io(m.level, m.need_exp, m.reward_res_type, m.reward_res_num, m.reward_item_id, m.reward_item_num,
           m.desc);
    }
};

// A currency.
struct g_resource_type : Message<g_resource_type> {
    uint8_t id = 0;  // E_g_resource_type
    std::string codeName;
    std::string desc;
    std::string icon;  // sprite

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc, m.icon); }
};

// Something that the bag can hold.
struct g_item : Message<g_item> {
    uint8_t id = 0;
    uint8_t type = 0;  // E_g_item_type
    std::string name;  // text key
    std::string icon;  // sprite
    std::string desc;  // text key; "{0}" is reward_res_max_num
    uint8_t reward_res_type = 0;
    uint32_t reward_res_min_num = 0;
    uint32_t reward_res_max_num = 0;
    uint32_t limit_time = 0;  // seconds until it expires; 0: never

    static void fields(auto& m, auto& io) {
        io(m.id, m.type, m.name, m.icon, m.desc, m.reward_res_type, m.reward_res_min_num,
           m.reward_res_max_num, m.limit_time);
    }
};

// Goods of the shop's coin and item tabs.
struct g_shop : Message<g_shop> {
    uint8_t id = 0;
    uint8_t type = 0;  // E_g_shop_type
    std::string name;
    std::string icon;
    uint8_t need_res_type = 0;  // 2 is paid in diamonds, anything else in gold
    uint32_t need_res_num = 0;
    uint8_t reward_res_type = 0;
    uint32_t reward_res_num = 0;
    std::string reward_res_name;
    std::string reward_res_icon;  // sprite
    uint16_t reward_item_id = 0;
    uint32_t reward_item_num = 0;
    std::string reward_item_name;
    std::string reward_item_icon;
    uint8_t sort = 0;  // place in the tab

    static void fields(auto& m, auto& io) {
        io(m.id, m.type, m.name, m.icon, m.need_res_type, m.need_res_num, m.reward_res_type, m.reward_res_num,
           m.reward_res_name, m.reward_res_icon, m.reward_item_id, m.reward_item_num, m.reward_item_name,
           m.reward_item_icon, m.sort);
    }
};

// A purchase in the platform store.
struct g_order : Message<g_order> {
    uint8_t id = 0;
    std::string name;
    std::string icon;  // sprite
    std::string product_id;
    uint32_t reward_diamond_num = 0;
    std::string need_res_type;  // the currency sign
    float need_res_num = 0;     // the price in real money
    uint8_t sort = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.name, m.icon, m.product_id, m.reward_diamond_num, m.need_res_type, m.need_res_num, m.sort);
    }
};

// A day of the daily sign-in.
struct g_sign_in : Message<g_sign_in> {
    uint8_t id = 0;
    std::string name;  // text key
    std::string icon;  // sprite
    std::string desc;
    uint8_t reward_res_type = 0;  // 0 when the reward is an item
    uint32_t reward_res_num = 0;
    uint16_t reward_item_id = 0;
    uint32_t reward_item_num = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.name, m.icon, m.desc, m.reward_res_type, m.reward_res_num, m.reward_item_id,
           m.reward_item_num);
    }
};

// A daily task.
struct g_task : Message<g_task> {
    uint8_t id = 0;  // E_g_task
    std::string codeName;
    std::string name;
    std::string icon;  // sprite
    std::string desc;  // text key
    uint8_t need_times = 0;
    uint8_t reward_res_type = 0;  // 0 when the reward is an item
    uint32_t reward_res_num = 0;
    uint16_t reward_item_id = 0;
    uint32_t reward_item_num = 0;
    uint8_t game_type = 0;  // E_g_game_type

    static void fields(auto& m, auto& io) {
        io(m.id, m.codeName, m.name, m.icon, m.desc, m.need_times, m.reward_res_type, m.reward_res_num,
           m.reward_item_id, m.reward_item_num, m.game_type);
    }
};

// A reward for having invited enough players.
struct g_invite : Message<g_invite> {
    uint8_t id = 0;
    std::string name;
    std::string icon;  // sprite
    uint8_t need_count = 0;
    uint8_t reward_res_type = 0;  // 0 when the reward is an item
    uint32_t reward_res_num = 0;
    uint16_t reward_item_id = 0;
    uint32_t reward_item_num = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.name, m.icon, m.need_count, m.reward_res_type, m.reward_res_num, m.reward_item_id,
           m.reward_item_num);
    }
};

// A promotion.
struct g_activity : Message<g_activity> {
    uint8_t id = 0;  // E_g_activity
    std::string codeName;
    std::string desc;  // text key
    std::string icon;  // sprite

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc, m.icon); }
};

// A game.
struct g_game_type : Message<g_game_type> {
    uint8_t id = 0;  // E_g_game_type
    std::string codeName;
    std::string desc;
    uint8_t watch_times = 0;
    uint8_t player_max = 0;  // seats at one table
    uint8_t no_operate_times = 0;

    static void fields(auto& m, auto& io) {
        io(m.id, m.codeName, m.desc, m.watch_times, m.player_max, m.no_operate_times);
    }
};

// A quick phrase.
struct c_chat : Message<c_chat> {
    uint8_t id = 0;
    std::string message;  // text key

    static void fields(auto& m, auto& io) { io(m.id, m.message); }
};

// The quick phrases of one game.
struct c_chat_type : Message<c_chat_type> {
    uint8_t id = 0;     // E_g_game_type
    std::string datas;  // phrase ids: "[1,2,3]"

    static void fields(auto& m, auto& io) { io(m.id, m.datas); }
};

// An animated emoji.
struct g_emoji : Message<g_emoji> {
    uint8_t id = 0;
    std::string name;
    std::string icon;  // its frames' sprites: "[a,b,c]"

    static void fields(auto& m, auto& io) { io(m.id, m.name, m.icon); }
};

// A pack of emoji.
struct g_emoji_type : Message<g_emoji_type> {
    uint8_t id = 0;  // E_g_emoji_type
    std::string codeName;
    std::string desc;  // text key
    uint8_t is_free = 0;
    std::string datas;  // emoji ids: "[1,2,3]"

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc, m.is_free, m.datas); }
};

}  // namespace cardhall

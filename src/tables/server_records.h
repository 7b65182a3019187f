/*
 * Gives every record one list of its members, in `fields`, which the message code uses to move a
 * row in or out of bytes. Each list names all members of its struct in the order of declaration.
 * That order is the order of the values in a row, so it has to match the other side exactly. A
 * member added to a struct but not to its list would just keep its default.
 */
#pragma once

#include "protocol/message.h"

// Rows of the schema that we share with the server. The client loads no table of them.
namespace cardhall {

// The default key of TableBase is this one-byte `id`, so a table of these rows can hold at most
// 256 of them.
struct g_item_type : Message<g_item_type> {
    uint8_t id = 0;
    std::string codeName;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc); }
};

struct g_shop_type : Message<g_shop_type> {
    uint8_t id = 0;
    std::string codeName;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc); }
};

struct g_mail_type : Message<g_mail_type> {
    uint8_t id = 0;
    std::string codeName;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc); }
};

// The widths limit what a row can ask for: need_item_num stops at 255, while need_res_num and
// reward_phone_bill have 32 bits.
struct g_rummy_mall : Message<g_rummy_mall> {
    uint8_t id = 0;
    uint8_t type = 0;
    std::string name;
    std::string icon;
    uint8_t need_res_type = 0;
    uint32_t need_res_num = 0;
    uint8_t need_item_id = 0;
    uint8_t need_item_num = 0;
    uint32_t reward_phone_bill = 0;
    std::string reward_name;
    std::string reward_icon;
    uint8_t sort = 0;

    // Swapping two neighbours of one width, such as need_item_id and need_item_num, would still
    // decode without an error but put each value in the other's member.
    static void fields(auto& m, auto& io) {
        io(m.id, m.type, m.name, m.icon, m.need_res_type, m.need_res_num, m.need_item_id, m.need_item_num,
           m.reward_phone_bill, m.reward_name, m.reward_icon, m.sort);
    }
};

struct g_robot : Message<g_robot> {
    uint8_t id = 0;
    std::string name;
    uint8_t icon = 0;
    uint8_t gender = 0;

    static void fields(auto& m, auto& io) { io(m.id, m.name, m.icon, m.gender); }
};

// Its id has 16 bits, so a table of these rows needs uint16_t as its Key. With the default
// one-byte key, id 257 would be indexed as 1 and clash with the row that has id 1.
struct s_enter_config : Message<s_enter_config> {
    uint16_t id = 0;
    std::string codeName;
    std::string chinese;
    std::string korean;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.chinese, m.korean); }
};

struct g_card : Message<g_card> {
    uint8_t id = 0;
    uint8_t color = 0;

    static void fields(auto& m, auto& io) { io(m.id, m.color); }
};

struct g_card_color_type : Message<g_card_color_type> {
    uint8_t id = 0;
    std::string codeName;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc); }
};

struct g_dwcp_animal_type : Message<g_dwcp_animal_type> {
    uint8_t id = 0;
    std::string codeName;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc); }
};

struct g_dwcp_color_type : Message<g_dwcp_color_type> {
    uint8_t id = 0;
    std::string codeName;
    std::string desc;

    static void fields(auto& m, auto& io) { io(m.id, m.codeName, m.desc); }
};

}  // namespace cardhall

/*
 * Compares whole messages of the platform and of each game with the bytes they have on the wire.
 * ExpectWire does the work for each of them: it encodes, decodes, encodes again and then tries
 * each shorter prefix. The examples set some fields and leave others at their defaults, which
 * still take their place as zeros, so the hex also fixes width and order. A last test holds the
 * final code of several enums.
 */
#include <gtest/gtest.h>

#include "protocol/andar_bahar.h"
#include "protocol/platform.h"
#include "protocol/poker.h"
#include "protocol/rummy.h"
#include "protocol/teen_patti.h"
#include "protocol/wheel.h"
#include "tests/protocol/hex.h"

namespace cardhall {
namespace {

// The message is written as these bytes, is read back from them, and is refused when any are missing.
template <class T>
void ExpectWire(const T& message, const std::string& hex) {
    SCOPED_TRACE(hex);
    // The spacing in the text only groups fields for the reader, because Hex splits at any run of
    // blanks.
    const Bytes wire = Hex(hex);
    EXPECT_EQ(Encode(message), wire);

    T decoded;
    EXPECT_TRUE(Decode(wire, decoded));
    // Comparing encodings makes do without an equality operator on the messages.
    EXPECT_EQ(Encode(decoded), wire);
    // Starts at 0, so even empty input must be refused. Each message therefore needs at least one
    // byte.
    for (size_t size = 0; size < wire.size(); ++size) {
        T cut;
        EXPECT_FALSE(Decode(ByteSpan(wire).first(size), cut)) << size;
    }
}

const cs_com_player_info kAsha{.id = 1, .name = "A", .icon = 2, .gender_type = 1, .level = 3, .exp = 4};
// Id in four bytes, the name behind its length, icon in two, gender in one, level in two and exp
// in four. The blanks at both ends let it be joined to other hex.
const std::string kAshaHex = " 01 00 00 00 01 41 02 00 01 03 00 04 00 00 00 ";

TEST(Messages, Shared) {
    ExpectWire(cs_com_chat{.player_id = 1000, .chat_id = 3, .content = "hi"}, "E8 03 00 00 03 02 68 69");
    ExpectWire(cs_com_bool{.b = true}, "01");
    // 123456 is 0x0001E240, written lowest byte first.
    ExpectWire(cs_com_uint32{.value = 123456}, "40 E2 01 00");
    ExpectWire(cs_com_uint64{.value = 5000}, "88 13 00 00 00 00 00 00");
    ExpectWire(cs_com_error{.type = cs_com_error_type::invalid_bonus}, "1C");
    // Each list begins with its count. The item list is not set and still costs the final 00.
    ExpectWire(cs_com_reward{.res_list = {{.type = 1, .num = 5}, {.type = 2, .num = 6}}},
               "02  01 05 00 00 00 00 00 00 00  02 06 00 00 00 00 00 00 00  00");
}

TEST(Messages, Platform) {
    ExpectWire(cs_pt_login{}, "00");
    // Here gold takes eight bytes and money four, although both are amounts.
    ExpectWire(cs_pt_exchange_result{.guid = 1,
                                     .gold = 2,
                                     .money = 3,
                                     .collection_account = "a",
                                     .status = cs_com_order_status::fail,
                                     .reason = "b",
                                     .ts = 4},
               "01 00 00 00  02 00 00 00 00 00 00 00  03 00 00 00  01 61  03  01 62  04 00 00 00");

    // The larger figures run from 0x10 to 0x17, each used once, so two fields of the same width
    // cannot change places unnoticed.
    const cs_pt_player_state state{
        .ts = 0x10,
        .is_first_login = true,
        .player_info = kAsha,
        .room_info = {.value1 = 3, .value2 = 2},
        .gold = 0x11,
        .safe_gold_num = 0x12,
        .diamond = 0x13,
        .daily = {.timer = {.ts = 5, .dur = 6},
                  .is_sign = true,
                  .free_gold_times = 7,
                  .free_gua_gua_times = 8},
        .items = {{.guid = 9, .item_id = 3, .item_num = 2, .res_num = 0x14}},
        .continue_sign_times = 4,
        .invite_info = {.is_open = true, .code = 0x15, .player_num = 2, .reward_ids = {1}, .url = "u"},
        .emoji_list = {1, 2},
        .task_list = {{.type = 5, .count = 1}},
        .free_gua_gua = {.next_num = 0x16},
        .look_ad_timer = {.dur = 0x17},
        .is_open_exchange = true};
    // The leading 00 belongs to a field in front of ts that is left unset. Lone 00 bytes and runs
    // of zeros further on are unset fields or empty lists as well.
    ExpectWire(state, "00 10 00 00 00 01" + kAshaHex +
                          "03 02  11 00 00 00 00 00 00 00  12 00 00 00 00 00 00 00  13 00 00 00 00 00 00 00 "
                          "05 00 00 00 06 00 00 00 01 00 07 08  00 "
                          "01 09 00 00 00 03 00 02 00 00 00 00 00 00 00 00 00 00 00 14 00 00 00  00  04 "
                          "01 15 00 00 00 00 00 00 00 02 01 01 01 75  02 01 02  00  01 05 01 00 "
                          "00 00 00 00 00 00 00 00 16 00 00 00  00 00 00 00 17 00 00 00  00  00 01");
}

TEST(Messages, TeenPatti) {
    const cs_game_tp_room_player player{.player = kAsha,
                                        .gold = 9,
                                        .pos = 5,
                                        .bet_num_acc = 8,
                                        .card_state = cs_game_tp_card_state::no_look,
                                        .is_wait = true};
    // Behind the bet, 02 is the card state and the last 01 is is_wait; the zeros around them are
    // fields not set above.
    ExpectWire(player, kAshaHex + "09 00 00 00 00 00 00 00  05 00  08 00 00 00 00 00 00 00  00 00  02 00 01");
    ExpectWire(cs_game_tp_room_info{.room_id = 1,
                                    .room_type = 2,
                                    .status = cs_game_tp_room_state::audit,
                                    .total_bet_num = 3,
                                    .is_look = true,
                                    .bet_left_time = 4,
                                    .remain_dur = 5},
               "01 00 00 00 02 08  00  00 00 00 00 00 00 00 00  03 00 00 00 00 00 00 00 "
               "00 00 00 00 00 00 00 00 00 00 00 00  01  00 00 00 00 00 00 00 00  04 00 00 00 05");
    // The 01 of is_double follows right after 03 00 00 00, so total_bet_num has four bytes in this
    // message.
    ExpectWire(
        cs_game_tp_bet_info{.bet_player_id = 1, .bet_num_acc = 2, .total_bet_num = 3, .is_double = true},
        "01 00 00 00 00 00 00 00  02 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00 "
        "03 00 00 00  01  00 00 00 00 00");
}

TEST(Messages, Rummy) {
    // Id, type 4, a count of three and then one byte a card: 7, 20 and 33 are 07, 14 and 21 in
    // hex.
    ExpectWire(cs_rummy_group{.id = 1, .type = cs_rummy_group_type::pure_set, .cards = {7, 20, 33}},
               "01 04 03 07 14 21");
    // The discard pile reads 02 05 06, its count and two cards. The timer closes the message with
    // an unset start and then 30 as 1E.
    ExpectWire(cs_rummy_room{.type = 1,
                             .state = cs_rummy_room_state::draw,
                             .special_card = 9,
                             .discard_pile = {5, 6},
                             .gold_pool = 7,
                             .is_first = true,
                             .timer = {.dur = 30}},
               "01 03 00 00 00 00  00  09 00 00 00 00  02 05 06  00 07 00 00 00 "
               "00 00 00 00 00 00 00 00  01  00 00 00 00 1E 00 00 00");
}

TEST(Messages, Poker) {
    // Lists nest here: one player, who has one card with number 14 as 0E and colour 4. Card type
    // 10 follows as 0A once the unset fields are past.
    ExpectWire(
        cs_poker_audit{
            .players = {{.player_id = 1, .cards = {{.num = 14, .color = 4}}, .card_type = 10, .win_num = 2}}},
        "01  01 00 00 00 01 0E 04 00 00 0A 02 00 00 00  00");
    // Four bytes of player, eight of bet, and fold as 07.
    ExpectWire(cs_poker_bet{.player_id = 1, .bet = 2, .state = cs_poker_bet_state::fold},
               "01 00 00 00 02 00 00 00 00 00 00 00 07");
}

TEST(Messages, AndarBaharAndWheel) {
    ExpectWire(cs_ab_bet{.type = cs_ab_side_type::bahar, .num = 100}, "01 64 00 00 00 00 00 00 00");
    // With only the type set, this mostly fixes how many bytes an empty room takes.
    ExpectWire(cs_ab_room{.type = 1}, "01 00 00  00 00  00  00  00 00 00 00 00 00 00 00");
    // The multiple is a four-byte float: 2.5f is 0x40200000, lowest byte first. A double would
    // take eight.
    ExpectWire(cs_dwcp_bet{.id = 3, .num = 10, .multiple = 2.5f}, "03 0A 00 00 00 00 00 00 00 00 00 20 40");
}

// The codes count from 0 without gaps, so a value lost or added anywhere moves the last one.
TEST(Messages, CodesEndWhereTheServersDo) {
    // Codes start at 0, so a last value of 11 means twelve codes. A code appended behind one of
    // these leaves its check passing; the check then has to move to the new last one.
    EXPECT_EQ(ToByte(cs_com_parent_protocol_type::poker_push), 11);
    EXPECT_EQ(ToByte(cs_pt_request_type::get_exchange_info), 36);
    EXPECT_EQ(ToByte(cs_pt_push_type::update_exchange_state), 33);
    EXPECT_EQ(ToByte(cs_game_tp_request_type::chat), 15);
    EXPECT_EQ(ToByte(cs_game_tp_push_type::chat), 20);
    EXPECT_EQ(ToByte(cs_rummy_request_type::chat), 12);
    EXPECT_EQ(ToByte(cs_rummy_push_type::chat), 15);
    EXPECT_EQ(ToByte(cs_poker_request_type::chat), 15);
    EXPECT_EQ(ToByte(cs_poker_push_type::chat), 15);
    EXPECT_EQ(ToByte(cs_ab_request_type::chat), 9);
    EXPECT_EQ(ToByte(cs_ab_push_type::chat), 15);
    EXPECT_EQ(ToByte(cs_game_dwcp_request_type::get_history_record), 4);
}

}  // namespace
}  // namespace cardhall

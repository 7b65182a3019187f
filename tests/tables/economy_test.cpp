/*
 * Checks the balance of the shipped tables, so a change to the data that would strand a player
 * fails here and not in the game. Each test reads the real files through a fresh TableSet. The
 * room tables of four games go through one shared check, ExpectLadder, which takes the column that
 * holds the stake as a member pointer; the others test sums and counts particular to one table.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/list_parsers.h"
#include "engine/assets.h"
#include "tables/table_set.h"

// The tables that ship, as the asset build wrote them.
namespace cardhall {
namespace {

class Economy : public testing::Test {
protected:
    // Stakes rise, a new player can enter the first two or three rooms, and no purse falls between two rooms.
    template <class Room>
    void ExpectLadder(const Rows<Room>& rooms, uint32_t Room::*stake, auto lastId) {
        const uint32_t gold = tables.GlobalVarTable.GetVarInt(E_g_global_var::create_gold_num);
        // The last id doubles as the number of rooms, because ids must run from 1 without a gap in
        // the order of the rows.
        ASSERT_EQ(rooms.size(), ToByte(lastId));
        for (size_t i = 0; i < rooms.size(); ++i) {
            const Room& room = *rooms[i];
            SCOPED_TRACE(room.codeName);
            EXPECT_EQ(room.id, i + 1);
            // A max_limit of 0 means that there is no upper limit.
            const bool admits =
                room.is_open && gold >= room.min_limit && (!room.max_limit || gold <= room.max_limit);
            // The first two rooms must admit a new player and those from the fourth on must not;
            // the third, i == 2, may do either.
            EXPECT_TRUE(i == 2 || admits == (i < 2));
            if (i == 0) continue;
            const Room& below = *rooms[i - 1];
            EXPECT_GT(room.*stake, below.*stake);
            // If a room turned players away above 500 and the next took them only from 600, a
            // purse of 550 would fit neither.
            EXPECT_TRUE(!below.max_limit || below.max_limit >= room.min_limit);
        }
    }

    const TableSet tables{TablesIn(AssetRoot() / "Tables")};
};

TEST_F(Economy, EveryGameHasALadderOfRooms) {
    Rows<g_tp_room_type> teenPatti = tables.TpRoomTypeTable.GetRooms();
    // The friends' room is no step of the ladder and would upset the ids and the count. Erasing
    // compares row pointers, and the result of 1 proves that the room was in the list.
    EXPECT_EQ(std::erase(teenPatti, tables.TpRoomTypeTable.GetRoom(E_g_tp_room_type::friend_room)), 1u);
    ExpectLadder(teenPatti, &g_tp_room_type::min_bet, E_g_tp_room_type::wangzhe2);
    ExpectLadder(tables.RummyRoomTable.GetAllRoom(), &g_rummy_room_type::per_num,
                 E_g_rummy_room_type::dingji);
    ExpectLadder(tables.PokerRoom.GetRooms(), &g_poker_room_type::min_bet, E_g_poker_room_type::dingji3);
    ExpectLadder(tables.AbRoom.GetRooms(), &g_ab_room_type::min_bet, E_g_ab_room_type::dingji);
}

TEST_F(Economy, ASeatedRummyPlayerCanPayTheLargestLoss) {
    for (const g_rummy_room_type& room : tables.RummyRoomTable) {
        // The smallest purse allowed to stay covers the stake per point times the most points that
        // can be lost, and the limit for entering is no lower than that.
        EXPECT_GE(room.min_leave, room.per_num * room.max_loss_points);
        EXPECT_GE(room.min_limit, room.min_leave);
    }
}

TEST_F(Economy, RummyHasTwoDecksWithTheirJokers) {
    std::map<std::pair<int, int>, int> copies;
    int jokers = 0;
    // The conditional yields a reference to one of two counters, so a joker, with a num above 14,
    // adds no entry to the map. That leaves 52 faces twice and 4 jokers, 108 cards in all.
    for (const g_rummy_card& card : tables.RummyCard)
        ++(card.num > 14 ? jokers : copies[{card.num, card.color}]);
    EXPECT_EQ(jokers, 4);
    EXPECT_EQ(copies.size(), 52u);
    EXPECT_THAT(copies, testing::Each(testing::Pair(testing::_, 2)));
    EXPECT_EQ(tables.RummyCard.GetCard(0), nullptr);
}

TEST_F(Economy, TheWheelHasEightSectorsAndFourLinesOfHelpAPage) {
    EXPECT_EQ(tables.DwcpBetClassTable.GetData(E_g_dwcp_color_type::red).size(), 4u);
    EXPECT_EQ(tables.DwcpBetClassTable.GetData(E_g_dwcp_color_type::blue).size(), 4u);
    for (const c_dwcp_help& page : tables.DwcpHelpTable) {
        // The help text is a list in one string for each language, so a translation that drops or
        // adds a comma changes the number of lines.
        for (const int language : {1, 2}) {
            EXPECT_EQ(Util::Str2ListString(tables.LocalTable.GetLocalTable(page.content, language)).size(),
                      4u);
        }
    }
}

TEST_F(Economy, EveryGlobalVariableHasARow) {
    // Adding or removing a variable changes this count, which has to be updated with it.
    EXPECT_EQ(tables.GlobalVarTable.size(), 68u);
    EXPECT_EQ(tables.GlobalVarTable.GetVarFloat(E_g_global_var::room_play_hart), 0.5f);
}

}  // namespace
}  // namespace cardhall

/*
 * Tests how TableSet reads its files and answers lookups, with made-up tables in place of the
 * shipped ones. Load hands the set a function that returns a file's bytes by name, so a test
 * supplies only the tables it cares about, either as raw bytes, when the layout is the point, or
 * encoded from records by File. The last two tests cover the text helpers used on table values:
 * the list parsers and the filling of placeholders.
 */
#include "tables/table_set.h"

#include <gmock/gmock.h>

#include <map>

#include "core/list_parsers.h"
#include "tables/placeholders.h"
#include "tests/protocol/hex.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Tables that are empty but for the files given.
TableSet Load(const std::map<std::string, std::optional<Bytes>>& files) {
    // A single zero byte is a valid file with no records. An optional without a value stands for a
    // file that isn't there, which is an error and not an empty table.
    return TableSet(
        [&](const std::string& name) { return files.contains(name) ? files.at(name) : Bytes{0}; });
}

template <class Record>
Bytes File(std::vector<Record> records) {
    return Encode(RecordList<Record>{.records = std::move(records)});
}

template <class Record>
std::vector<int> Ids(const Rows<Record>& rows) {
    std::vector<int> ids;
    for (const Record* row : rows) ids.push_back(row->id);
    return ids;
}

TEST(TableSet, KeepsFileOrderAndTheFirstRowOfAKey) {
    // Three rows, each a two-byte id and a string with its length in front: 9 "a", 2 with an empty
    // string, and 9 "b". The second 9 is dropped, and so are the FF FF left after the last row.
    const TableSet tables = Load({{"c_icon_table", Hex("03  09 00 01 61  02 00 00  09 00 01 62  FF FF")}});
    EXPECT_THAT(Ids(tables.IconTable.GetAllIcon()), ElementsAre(9, 2));
    EXPECT_EQ(tables.IconTable.GetIcon(9), "a");
    // Only the low byte of the key counts, so 0x109 finds row 9.
    EXPECT_EQ(tables.IconTable.GetIcon(0x109), "a");
}

TEST(TableSet, NamesTheFileThatIsMissingOrCutShort) {
    EXPECT_THAT(
        [] {
            Load({{"g_shop_table", std::nullopt}});
        },
        ThrowsMessage<TableError>(HasSubstr("g_shop_table is missing")));
    // With every file missing, the error names the first one that is read.
    EXPECT_THAT([] { TableSet{TablesIn("no such directory")}; },
                ThrowsMessage<TableError>(HasSubstr("c_loc_text_table is missing")));
    // No count at all, a count of 64 with no rows, two rows promised with only one present, a row
    // that breaks off, and a count far beyond the bytes that follow.
    for (const char* hex : {"", "40", "02 01 02 03", "01 01 02", "FF FF FF FF 01 02 03"}) {
        EXPECT_THAT(
            [hex] {
                Load({{"g_rummy_card_table", Hex(hex)}});
            },
            ThrowsMessage<TableError>(HasSubstr("g_rummy_card_table is cut short")));
    }
}

TEST(TableSet, AnswersAbsentKeys) {
    const TableSet tables = Load({});
    // Numbers answer -1 when absent, so a caller can't tell a missing variable from one that holds
    // -1.
    EXPECT_EQ(tables.GlobalVarTable.GetVarInt(E_g_global_var::tp_bet_dur), -1);
    EXPECT_EQ(tables.GlobalVarTable.GetVarFloat(E_g_global_var::room_play_hart), -1.0f);
    EXPECT_EQ(tables.GlobalVarTable.GetVarString(E_g_global_var::friend_room_type_list), "");
    EXPECT_EQ(tables.IconTable.GetIconData(1), nullptr);
    EXPECT_EQ(ToByte(tables.ItemTable.GetItemType(1)), 0);
    EXPECT_THAT(tables.EmojiTable.GetDatas(1), IsEmpty());
    EXPECT_THAT(tables.ChatType.GetDatas(E_g_game_type::rummy), IsEmpty());
    EXPECT_THAT(tables.PokerRoom.GetBet(1), IsEmpty());
}

TEST(TableSet, ReadsEachValueOfAGlobalVariable) {
    const TableSet tables =
        Load({{"g_global_var_table", Hex("01  93 01 00 00  FE FF FF FF  00 00 20 40  01 78")}});
    EXPECT_EQ(tables.GlobalVarTable.GetVarInt(E_g_global_var::poker_bet_dur), -2);
    EXPECT_EQ(tables.GlobalVarTable.GetVarFloat(E_g_global_var::poker_bet_dur), 2.5f);
    EXPECT_EQ(tables.GlobalVarTable.GetVarString(E_g_global_var::poker_bet_dur), "x");
}

TEST(TableSet, ReadsTheColumnOfALanguageWithNoFallback) {
    // The key "k" is followed by seven columns, for languages 0 to 6. Column 1 is empty and must
    // come back empty, not replaced by another language; -1 and 7 lie outside the columns and give
    // an empty string too.
    const TableSet tables =
        Load({{"c_loc_text_table", Hex("01  01 6B  01 30 00 01 32 01 33 01 34 01 35 01 36")}});
    std::vector<std::string> texts;
    for (int language = -1; language <= 7; ++language)
        texts.push_back(tables.LocalTable.GetLocalTable("k", language));
    EXPECT_THAT(texts, ElementsAre("", "0", "", "2", "3", "4", "5", "6", ""));
    EXPECT_EQ(tables.LocalTable.GetLocalTable("absent", 2), "");
}

TEST(TableSet, SortsFiltersAndParses) {
    const TableSet tables = Load({
        {"g_tp_room_type_table",
         File<g_tp_room_type>({{.id = 7, .order = 3}, {.id = 8, .order = 1}, {.id = 2, .order = 3}})},
        {"g_shop_table", File<g_shop>({{.id = 5, .type = 1}, {.id = 4, .type = 2}, {.id = 3, .type = 1}})},
        {"g_poker_room_type_table", File<g_poker_room_type>({{.id = 1, .raise_bet = "[0.5,1,2]"}})},
    });
    // Rooms are sorted by order, and equal orders keep their place in the file: 7 comes before 2.
    // The shop's rows are only filtered, so 5 stays before 3.
    EXPECT_THAT(Ids(tables.TpRoomTypeTable.GetRooms()), ElementsAre(8, 7, 2));
    EXPECT_THAT(Ids(tables.ShopTable.GetShopByType(E_g_shop_type::coin)), ElementsAre(5, 3));
    EXPECT_THAT(tables.ShopTable.GetShopByType(E_g_shop_type::mobile), IsEmpty());
    EXPECT_THAT(tables.PokerRoom.GetBet(1), ElementsAre(0.5f, 1.0f, 2.0f));
}

TEST(ListParsers, ReadListsAndSurviveMalformedOnes) {
    EXPECT_THAT(Util::Str2List("[1,22,3"), ElementsAre(1, 22, 3));
    // Each run of digits is a number and the rest separates, so the minus is lost and -8 reads as
    // 8. 2147483648 is one more than an int holds and gives 0.
    EXPECT_THAT(Util::Str2List("a7b-8 2147483648"), ElementsAre(7, 8, 0));
    EXPECT_THAT(Util::Str2List(""), IsEmpty());

    // The first and last characters are taken off and the rest is split at commas, keeping blanks
    // and empty parts. The wide brackets below take several bytes each but count as one character.
    EXPECT_THAT(Util::Str2ListString("[a, b,]"), ElementsAre("a", " b", ""));
    EXPECT_THAT(Util::Str2ListString("[]"), ElementsAre(""));
    EXPECT_THAT(Util::Str2ListString("【क,ख】"), ElementsAre("क", "ख"));
    EXPECT_THAT(Util::Str2ListString("["), IsEmpty());

    // Entries that aren't finite numbers are left out, so the result can be shorter than the list.
    EXPECT_THAT(Util::Str2ListFloat("[0.25, -1,x,nan,2]"), ElementsAre(0.25f, -1.0f, 2.0f));
}

TEST(Placeholders, AreFilledOnceAndNeverFail) {
    // A uint8_t is written as a number, not as the character with that code.
    EXPECT_EQ(FormatText("{1} of {0}, {1}", "a", uint8_t{7}), "7 of a, 7");
    EXPECT_EQ(FormatText("{0}%", 0.9f * 100), "90%");
    // Text that has been filled in isn't searched again, so an argument may itself contain braces.
    EXPECT_EQ(FormatText("{0} {1}", "{1}", "b"), "{1} b");
    // Whatever can't be filled stays as it stands: an index without an argument, empty or
    // non-numeric braces, and one left unclosed. In {{0}} only the inner pair is replaced.
    EXPECT_EQ(FormatText("{2} {} {x} {{0}} {0", "a"), "{2} {} {x} {a} {0");
}

}  // namespace
}  // namespace cardhall

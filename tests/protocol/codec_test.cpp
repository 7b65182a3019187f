/*
 * Pins down the byte format of single values: sizes, numbers, text, lists and what is left of a
 * message that breaks off. Most tests decode or encode literal hex and compare the result. Decode
 * returns false when bytes run out or a limit is exceeded, but fields read before that point keep
 * their values. The tests rely on this, so the order of the fields in a message matters to them.
 */
#include <gmock/gmock.h>

#include "protocol/common.h"
#include "tests/protocol/hex.h"

namespace cardhall {
namespace {

using codec::ProtocolReader;
using codec::ProtocolWriter;
using testing::ElementsAre;

TEST(ByteReader, FailsForGoodOnceAskedForTooMuch) {
    const Bytes three = Hex("01 02 03");
    ByteSpan bytes;
    codec::ByteReader reader(three);
    EXPECT_FALSE(reader.read(4, bytes));
    // Three bytes are still there, but the failed read has spoilt the reader. This lets a caller
    // read several fields and check once.
    EXPECT_FALSE(reader.read(1, bytes));

    codec::ByteReader empty({});
    EXPECT_TRUE(empty.read(0, bytes));
    EXPECT_FALSE(empty.read(1, bytes));
}

// The top two bits of the first byte tell how many bytes follow, 0 to 3, and the rest holds the
// value, high byte first. That leaves 6, 14, 22 or 30 bits. 300 is 0x012C, so with the mark 0x40
// it becomes 41 2C. The cases sit on both sides of each step.
TEST(Codec, DynamicSizesTakeTheirShortestForm) {
    const std::pair<uint32_t, const char*> cases[] = {{0, "00"},
                                                      {5, "05"},
                                                      {63, "3F"},
                                                      {64, "40 40"},
                                                      {300, "41 2C"},
                                                      {16383, "7F FF"},
                                                      {16384, "80 40 00"},
                                                      {4194303, "BF FF FF"},
                                                      {4194304, "C0 40 00 00"},
                                                      {1073741823, "FF FF FF FF"}};
    for (const auto& [value, hex] : cases) {
        const Bytes wire = Hex(hex);
        Bytes written;
        codec::ByteWriter out(written);
        ProtocolWriter::writeDynSize(out, value);
        EXPECT_EQ(written, wire);

        uint32_t size = 0;
        codec::ByteReader whole(wire);
        EXPECT_TRUE(ProtocolReader::readDynSize(whole, size));
        EXPECT_EQ(size, value);
        // Without its last byte no form may be accepted; the one-byte forms become empty input
        // here.
        codec::ByteReader cut(ByteSpan(wire).first(wire.size() - 1));
        EXPECT_FALSE(ProtocolReader::readDynSize(cut, size)) << hex;
    }
}

TEST(Codec, ReadsLongFormsButRefusesToWriteWhatDoesNotFit) {
    std::string text;
    // 40 02 is the two-byte form of a length of 2, which the writer would put in one byte.
    EXPECT_TRUE(Decode(Hex("40 02 68 69"), text));
    EXPECT_EQ(text, "hi");

    Bytes written;
    codec::ByteWriter out(written);
    // 1 << 30 needs 31 bits. The check comes before the first byte is written, so the output stays
    // untouched.
    EXPECT_THROW(ProtocolWriter::writeDynSize(out, 1u << 30), std::length_error);
    EXPECT_TRUE(written.empty());
}

TEST(Codec, NumbersAreLittleEndian) {
    EXPECT_EQ(Encode(int8_t{-2}), Hex("FE"));
    EXPECT_EQ(Encode(int16_t{-2}), Hex("FE FF"));
    EXPECT_EQ(Encode(int64_t{-256}), Hex("00 FF FF FF FF FF FF FF"));
    // The eight bytes of a double, lowest first: 2.5 is 0x4004000000000000.
    EXPECT_EQ(Encode(2.5), Hex("00 00 00 00 00 00 04 40"));
    int32_t number = 0;
    EXPECT_TRUE(Decode(Hex("FE FF FF FF"), number));
    EXPECT_EQ(number, -2);
}

TEST(Codec, TakesAnyByteForABoolOrAnEnum) {
    cs_com_bool flag;
    ASSERT_TRUE(Decode(Hex("02"), flag));
    // Any nonzero byte reads as true, but true is written as 1, so the byte 02 does not survive a
    // round trip.
    EXPECT_EQ(Encode(flag), Hex("01"));

    cs_com_error error;
    ASSERT_TRUE(Decode(Hex("C8"), error));
    EXPECT_EQ(ToByte(error.type), 200);
}

TEST(Codec, OnlyTheReaderEnforcesALimitAndItCountsBytes) {
    std::string name = "ab";
    // Each of the 42 letters takes three bytes, so with "ab" the name has 126 + 2 = 128 bytes,
    // exactly the limit.
    for (int i = 0; i < 42; ++i) name += "क";
    cs_com_player_info fits;
    EXPECT_TRUE(Decode(Encode(cs_com_player_info{.name = name, .level = 9}), fits));
    EXPECT_EQ(fits.name.size(), 128u);

    cs_com_player_info over;
    // One byte more is written without complaint and refused on reading. The id comes before the
    // name and is kept; the level behind it is never reached.
    EXPECT_FALSE(Decode(Encode(cs_com_player_info{.id = 7, .name = name + "c", .level = 9}), over));
    EXPECT_EQ(over.id, 7u);
    EXPECT_EQ(over.name, "");
    EXPECT_EQ(over.level, 0);
}

// Bad text does not fail the message. A sequence that starts correctly and breaks off becomes one
// mark, as E0 A4 does before the x. Bytes that can neither start nor continue one get a mark each:
// ED may not be followed by A0, so ED A0 80 gives three.
TEST(Codec, MarksEachInvalidSequence) {
    const std::pair<const char*, const char*> cases[] = {
        {"07 E0 A4 95 F0 9F 98 80", "क😀"},
        {"03 78 FF 79", "x\uFFFDy"},
        {"03 E0 A4 78", "\uFFFDx"},                      // cut short
        {"03 F0 9F 98", "\uFFFD"},                       // cut short by the end
        {"02 C0 80", "\uFFFD\uFFFD"},                    // overlong
        {"03 ED A0 80", "\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"04 F4 90 80 80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const auto& [hex, expected] : cases) {
        std::string text;
        EXPECT_TRUE(Decode(Hex(hex), text));
        EXPECT_EQ(text, expected) << hex;
    }
}

TEST(Codec, AShortPayloadKeepsWhatCameBeforeTheCut) {
    cs_com_chat chat;
    // The text claims two bytes and has one, so it stays empty and is not filled in part.
    EXPECT_FALSE(Decode(Hex("E8 03 00 00 03 02 68"), chat));
    EXPECT_EQ(chat.player_id, 1000u);
    EXPECT_EQ(chat.chat_id, 3);
    EXPECT_EQ(chat.content, "");

    cs_com_rummy_mall nested;
    // The cut falls inside the nested number, which stays 0. The failure also ends the outer
    // message, so need_item is never read.
    EXPECT_FALSE(Decode(Hex("09 02 01 02 03"), nested));
    EXPECT_EQ(nested.need_res.type, 2);
    EXPECT_EQ(nested.need_res.num, 0u);
    EXPECT_EQ(nested.need_item.id, 0);

    cs_com_uint8_list bytes;
    EXPECT_FALSE(Decode(Hex("05 01 02 03"), bytes));
    EXPECT_THAT(bytes.values, ElementsAre(1, 2, 3));

    cs_com_reward reward;
    // The first list is empty and the second claims two items. The first item is complete; the
    // second breaks off behind its id and is not added.
    EXPECT_FALSE(Decode(Hex("00 02 07 00 01 00 00 00 08 00"), reward));
    ASSERT_EQ(reward.item_list.size(), 1u);
    EXPECT_EQ(reward.item_list[0].id, 7);

    cs_com_uint8 surplus;
    // Bytes left over are ignored, so a message may be longer than its reader knows.
    EXPECT_TRUE(Decode(Hex("04 FF FF"), surplus));
    EXPECT_EQ(surplus.value, 4);
}

TEST(Codec, AClaimedCountAllocatesNothing) {
    cs_com_uint32_list list;
    // The size reads as 1073741823. The list must grow with the elements that really arrive, since
    // reserving for the claim would take gigabytes.
    EXPECT_FALSE(Decode(Hex("FF FF FF FF 01 00 00 00"), list));
    EXPECT_THAT(list.values, ElementsAre(1u));
    EXPECT_LT(list.values.capacity(), 8u);
}

TEST(Codec, AByteArrayIsReadWholeOrNotAtAll) {
    const auto read = [](const Bytes& wire, uint32_t limit) {
        Bytes bytes;
        codec::ByteReader in(wire);
        return ProtocolReader::read(in, bytes, limit) ? std::optional(bytes) : std::nullopt;
    };
    EXPECT_EQ(read(Hex("02 FF 00"), 2), Hex("FF 00"));
    EXPECT_EQ(read(Hex("02 FF 00"), 1), std::nullopt);
    // The limit of 3 would allow it, but only two bytes follow. A cs_com_uint8_list in the same
    // position keeps what it got.
    EXPECT_EQ(read(Hex("03 FF 00"), 3), std::nullopt);
}

}  // namespace
}  // namespace cardhall

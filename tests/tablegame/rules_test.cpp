/*
 * Pins down the small rules that the table games share: how table positions map to seats on
 * screen, the order a roster keeps, how a win rate is rounded and where a bubble's text breaks.
 * These are plain functions and one container, so no stage or server is needed.
 */
#include <gmock/gmock.h>

#include "tablegame/roster.h"
#include "tablegame/rules.h"

namespace cardhall::table {
namespace {

using testing::ElementsAre;

TEST(Seats, RunOnFromTheFirstAndWrap) {
    std::vector<int> seats;
    // The first position, 4 here, gets seat 0; 5 gets 1, and 1 wraps round to 2. Positions outside
    // 1 to 5 have no seat and are noted as -1.
    for (int pos = 0; pos <= 6; ++pos) seats.push_back(SeatIndex(pos, 4).value_or(-1));
    EXPECT_THAT(seats, ElementsAre(-1, 2, 3, 4, 0, 1, -1));
    EXPECT_FALSE(SeatIndex(5, 0));
    EXPECT_THAT(PositionsAfter(3), ElementsAre(4, 5, 1, 2, 3));
    EXPECT_THAT(PositionsAfter(0), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(PositionsBefore(2), ElementsAre(1, 5, 4, 3, 2));
}

TEST(Roster, AReplacedHandleKeepsItsPlace) {
    Roster<const char*> roster;
    const char *a = "a", *b = "b", *c = "c";
    roster.Put(9, a);
    roster.Put(1, b);
    // The order is that of each key's first Put, neither key order nor latest change, so c takes
    // the place of a.
    roster.Put(9, c);
    EXPECT_THAT(roster.All(), ElementsAre(c, b));
}

TEST(WinRate, IsRoundedDown) {
    EXPECT_EQ(CalcRate(37, 120), "30%");
    EXPECT_EQ(CalcRate(2, 3), "66%");
    EXPECT_EQ(CalcRate(5, 0), "0%");
}

TEST(BubbleText, BreaksAtBlanksOrBetweenWholeSyllables) {
    EXPECT_EQ(BreakLines("abcdefghij", 4), "abcd\nefgh\nij");
    // The blank at a break is replaced by the line break, and existing line breaks become blanks,
    // as the next case shows.
    EXPECT_EQ(BreakLines("good luck to all", 9), "good luck\nto all");
    EXPECT_EQ(BreakLines("a\n\n\nb", 9), "a   b");
    // Length is counted in whole written characters and not in bytes or code points, so a vowel
    // sign or a joined consonant stays with its base even at a width of 1.
    EXPECT_EQ(BreakLines("किस्मत", 1), "कि\nस्म\nत");
    EXPECT_EQ(BreakLines("😀😀😀", 2), "😀😀\n😀");
}

}  // namespace

}  // namespace cardhall::table

/*
 * Checks the poker rules as plain functions of numbers: who leads in chips, which actions a player
 * is offered, what a share or a buy-in comes to, and how the turn ring fills. The lead found from
 * the stacks is what the offered actions take as input.
 */
#include "games/poker/rules.h"

#include <gtest/gtest.h>

namespace cardhall::poker {
namespace {

cs_poker_player Player(uint32_t id, uint64_t stack, uint64_t bet = 0) {
    return {.player = {.id = id}, .play_gold = stack, .bet_num = bet};
}

TEST(PokerRules, OnlyAStrictlyLargestStackLeads) {
    const cs_poker_player a = Player(1, 300), b = Player(2, 900), c = Player(3, 500), d = Player(4, 900);
    // Beside the leader's id stands the next largest stack, here 500. Two stacks of 900 give the
    // id 0, and a lone player has no lead.
    EXPECT_EQ(LeadOf({&a, &b, &c}), (StackLead{2, 500}));
    EXPECT_EQ(LeadOf({&a, &b, &d}), (StackLead{0, 900}));
    EXPECT_EQ(LeadOf({&a}), std::nullopt);
}

TEST(PokerRules, TheBarOffersWhatTheStackAllows) {
    // What is owed is the level less the bet, 300 - 100 = 200. A stack of exactly that can call
    // but not raise, and the leader, here player 1, is offered no all-in.
    const struct {
        const char* what;
        uint64_t stack, bet, level;
        StackLead lead;
        Actions offered;
    } cases[] = {
        {"no bet", 500, 0, 0, {2, 500}, {.fold = true, .check = true, .raise = true, .allIn = true}},
        {"just enough to call",
         200,
         100,
         300,
         {2, 400},
         {.fold = true, .call = true, .allIn = true, .owed = 200}},
        {"a chip short", 199, 100, 300, {2, 400}, {.fold = true, .allIn = true, .owed = 200}},
        {"level with the bet",
         300,
         0,
         300,
         {2, 400},
         {.fold = true, .call = true, .allIn = true, .owed = 300}},
        {"the largest stack",
         301,
         0,
         300,
         {1, 300},
         {.fold = true, .call = true, .raise = true, .owed = 300}},
        {"no chips left", 0, 300, 300, {2, 400}, {.fold = true, .check = true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ActionsOf(Player(1, c.stack, c.bet), c.level, c.lead), c.offered) << c.what;
    }
}

TEST(PokerRules, SharesAreExactHoweverLargeTheAmount) {
    EXPECT_EQ(ShareOf(1000, 0.7f), 700u);
    EXPECT_EQ(ShareOf(16'777'219, 1), 16'777'219u);
    EXPECT_EQ(ShareOf(UINT64_MAX, 1), UINT64_MAX);
    EXPECT_EQ(ShareOf(9'000'000'001, 0.5f), 4'500'000'000u);
    EXPECT_EQ(ShareOf(500, 1.5f), 500u);
}

TEST(PokerRules, TheBuyInStaysBetweenTheRoomsLimitsAndTheGold) {
    // The fraction runs from the minimum to the smaller of maximum and gold: 1000 + 0.5 * 9000 =
    // 5500. A maximum of 0 sets no limit.
    EXPECT_EQ(BuyIn(20'000, 1000, 10'000, 0.5f), 5500u);
    EXPECT_EQ(BuyIn(20'000, 1000, 2001, 0.5f), 1500u);
    EXPECT_EQ(BuyIn(3000, 1000, 10'000, 1), 3000u);
    EXPECT_EQ(BuyIn(600, 1000, 10'000, 0), 600u);
    EXPECT_EQ(BuyIn(9'000'000'001, 1000, 0, 1), 9'000'000'001u);
    EXPECT_EQ(BuyIn(9'000'000'001, 1000, 4'000'000'000, 1), 4'000'000'000u);
}

TEST(PokerRules, TheRingRunsHalfASecondShort) {
    // Half a second comes off, but 0.4 is left whole; 0 counts as a full turn, 15 - 0.5 = 14.5.
    const struct {
        float left, fill, seconds;
    } cases[] = {
        {0, 1, 14.5f}, {10, 9.5f / 15, 9.5f}, {0.4f, 0.4f / 15, 0.4f}, {15.5f, 1, 15}, {4e9f, 1, 15}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(RingFor(c.left, 15).fill, c.fill);
        EXPECT_FLOAT_EQ(RingFor(c.left, 15).seconds, c.seconds);
    }
}

}  // namespace
}  // namespace cardhall::poker

/*
 * Pins the arithmetic of payouts, bets and the clock on plain records, without a table or a
 * server.
 */
#include <gtest/gtest.h>

#include "games/andarbahar/rules.h"

namespace cardhall::andarbahar {
namespace {

using enum cs_ab_side_type;

TEST(AndarBaharRules, APayoutIsTheReturnLessTheFee) {
    // 1,000 at 0.9 is 900, less 5% is 855; at 2 it is 2,000, less 100. For 11, 9.9 less 5% is
    // 9.405, which gives 9.
    const g_ab_room_type room{
        .max_bet = 4'000'000'000, .first_multiple = 0.9f, .multiple = 2, .charge = 0.05f};
    EXPECT_EQ(Payout(room, 1000, true), 855u);
    EXPECT_EQ(Payout(room, 1000, false), 1900u);
    EXPECT_EQ(Payout(room, 11, true), 9u);

    // Past 32 bits, with the rounding of single precision.
    EXPECT_EQ(Payout(room, 1ull << 36, true), 61'847'527'424u - 3'092'376'320u);
    // The largest bet times `multiple`, before the fee.
    EXPECT_EQ(MaximumPayout(room), 8'000'000'000u);
}

TEST(AndarBaharRules, BetsMergeBySideAndTheGoldStopsAtZero) {
    cs_ab_player player{.gold = 350};
    Book(player, {.type = bahar, .num = 100});
    Book(player, {.type = bahar, .num = 200});
    EXPECT_EQ(player.gold, 50u);
    // Only 50 is left for this 70, so the gold becomes 0, not -20.
    Book(player, {.type = andar, .num = 70});
    EXPECT_EQ(player.gold, 0u);
    EXPECT_EQ(player.bets.size(), 2u);
    EXPECT_EQ(StakeOn(player.bets, bahar), 300u);
}

TEST(AndarBaharRules, TheClockStartsAsFarOnAsThePhaseIs) {
    EXPECT_EQ(ClockAngle(20, 20), 0);
    // Half of the phase is a quarter turn.
    EXPECT_EQ(ClockAngle(10, 20), -90);
}

}  // namespace
}  // namespace cardhall::andarbahar

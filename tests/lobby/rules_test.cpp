/*
 * Checks the lobby's pure rules with tables of cases, without a stage or a server: who may enter a
 * room, and how win rates and level progress are written. The cases sit on the limits, where
 * rounding, overflow or a zero divisor would show.
 */
#include "lobby/rules.h"

#include <gtest/gtest.h>

namespace cardhall::lobby {
namespace {

TEST(LobbyRules, EntryNamesTheFirstLimitThatFails) {
    const Room capped{E_g_game_type::rummy, 1, true, 1000, 5000};
    const Room uncapped{E_g_game_type::poker, 20, true, 1000, 0};
    const Room closed{E_g_game_type::dongwu_caipiao, 1, false};
    const Room friends{E_g_game_type::teen_patti, 20, true, 1000, 5000};
    // Both limits are inclusive, and a maximum of 0 means none. Cut to 32 bits, 2^32 + 2000 would
    // be 2000 and pass. The friends' room lets in a player with no gold.
    const struct {
        Room room;
        uint64_t gold;
        std::string_view refusal;
    } cases[] = {
        {capped, 999, "money_is_not_min_limit"},
        {capped, 1000, ""},
        {capped, 5000, ""},
        {capped, 5001, "money_is_not_max_limit"},
        {capped, (1ull << 32) + 2000, "money_is_not_max_limit"},
        {uncapped, 0, "money_is_not_min_limit"},
        {uncapped, UINT64_MAX, ""},
        {closed, 1000, "room_is_not_open"},
        {friends, 0, ""},
    };
    for (const auto& [room, gold, refusal] : cases) EXPECT_EQ(EntryRefusal(room, gold), refusal) << gold;
}

TEST(LobbyRules, RatesAreWrittenAsTheProfileShowsThem) {
    // One win in 32 is 3.125% and is written as 3.12%. One win and UINT32_MAX losses would add up
    // to 0 in 32 bits.
    const std::tuple<uint32_t, uint32_t, const char*> rates[] = {
        {0, 0, "0%"},    {0, 5, "0%"},     {1, 2, "33.33%"},  {2, 1, "66.67%"},      {3, 0, "100%"},
        {1, 7, "12.5%"}, {1, 31, "3.12%"}, {1, 999999, "0%"}, {1, UINT32_MAX, "0%"},
    };
    for (const auto& [wins, losses, text] : rates)
        EXPECT_EQ(WinRate({.win_times = wins, .lose_times = losses}), text);

    // 99.9% is cut and not rounded, so a full 100% is not shown too early.
    EXPECT_EQ(LevelPercent(999, 1000), "99%");
    EXPECT_EQ(LevelPercent(5, 0), "0%");
    EXPECT_EQ(LevelFraction(5, 0), 0);
}

}  // namespace
}  // namespace cardhall::lobby

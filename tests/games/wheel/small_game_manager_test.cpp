/*
 * Checks that the wheel's bet gold starts at zero, keeps even the largest 64-bit amount unchanged,
 * and is back at zero after a restart.
 */
#include "games/wheel/small_game_manager.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

using SmallGames = Journey;

TEST_F(SmallGames, TheWheelsBetGoldHoldsAnyAmountForOneRun) {
    EXPECT_EQ(SmallGameManager::Instance().DwcpBetGold(), 0u);
    SmallGameManager::Instance().SetDwcpBetGold(UINT64_MAX);
    EXPECT_EQ(SmallGameManager::Instance().DwcpBetGold(), UINT64_MAX);

    Restart();
    EXPECT_EQ(SmallGameManager::Instance().DwcpBetGold(), 0u);
}

}  // namespace
}  // namespace cardhall

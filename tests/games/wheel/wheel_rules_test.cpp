/*
 * Checks the wheel's two formulas, the gold won on a bet and the angle where the needle stops.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/wheel/rules.h"

namespace cardhall::wheel {
namespace {

TEST(WheelRules, AWinIsCutToAWholeNumberInSinglePrecision) {
    // 150 * 1.95 is 292.5, and 100,000,001 has no exact float.
    EXPECT_EQ(WinOf({.num = 150, .multiple = 1.95f}), 292u);
    EXPECT_EQ(WinOf({.num = 100'000'001, .multiple = 1}), 100'000'000u);
    EXPECT_EQ(WinOf({.num = 1ull << 32, .multiple = 3}), 3ull << 32);
    for (const float nonsense : {0.f, -2.f, NAN}) EXPECT_EQ(WinOf({.num = 100, .multiple = nonsense}), 0u);
}

TEST(WheelRules, TheNeedleTurnsOnceForEachSecondLeft) {
    EXPECT_EQ(NeedleAngle(0, 0), -67.5f);
    // Seven eighths of a turn and five whole ones: -67.5 - 315 - 1800 = -2182.5.
    EXPECT_EQ(NeedleAngle(7, 5), -2182.5f);
}

}  // namespace
}  // namespace cardhall::wheel

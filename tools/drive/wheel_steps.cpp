/*
 * Finds the sector of a bet class by asking the widget of each child of MiddleParent for its ID,
 * and takes any text in TimeLabel as the sign that betting is open.
 */
#include "tools/drive/wheel_steps.h"

#include "games/wheel/widgets.h"

namespace cardhall::steps::wheel {

Node& SectorOf(Driver& driver, uint8_t betClass) {
    for (const Ref<Node>& sector : driver.At("MiddleParent").Children()) {
        if (sector->Get<UIMiddleItem>()->ID() == betClass) return *sector;
    }
    // Throwing here means that Stake never taps without a sector.
    throw DriveError(fmt::format("the wheel has no class {}", betClass));
}

void Stake(Driver& driver, int chip, uint8_t betClass) {
    driver.Click(fmt::format("MoneyParent/Chip{}", chip));
    driver.Click(SectorOf(driver, betClass));
}

void AwaitBetting(Driver& driver) {
    driver.Until("the countdown", [&] { return !driver.TextOf("TimeLabel").empty(); });
}

}  // namespace cardhall::steps::wheel

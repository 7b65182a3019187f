#pragma once

#include "tools/drive/driver.h"

// Playing the animal wheel.
namespace cardhall::steps::wheel {

// The sector of a bet class.
Node& SectorOf(Driver& driver, uint8_t betClass);
// Chooses the chip of that value, and taps the sector.
void Stake(Driver& driver, int chip, uint8_t betClass);
void AwaitBetting(Driver& driver);

}  // namespace cardhall::steps::wheel

#pragma once

namespace cardhall {

// Registers the scripts of the layouts that all card tables share.
void InstallTableGame();

}  // namespace cardhall

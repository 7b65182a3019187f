#pragma once

namespace cardhall {

class Node;

// Registers the layout scripts of the shop, the wallet and the rewards, and adds what outlives their screens.
void InstallShop(Node& managers);

}  // namespace cardhall

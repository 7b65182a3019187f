#pragma once

namespace cardhall {

class Node;

// Registers Rummy's scripts, and adds its manager.
void InstallRummy(Node& managers);

}  // namespace cardhall

#pragma once

namespace cardhall {

class Node;

// Adds the network and login managers.
void InstallNet(Node& managers);

}  // namespace cardhall

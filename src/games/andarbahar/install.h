#pragma once

namespace cardhall {

class Node;

// Registers Andar Bahar and its layout's scripts, and adds its manager.
void InstallAndarBahar(Node& managers);

}  // namespace cardhall

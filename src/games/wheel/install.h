#pragma once

namespace cardhall {

class Node;

// Registers the animal wheel and its layouts' scripts, and adds its managers.
void InstallWheel(Node& managers);

}  // namespace cardhall

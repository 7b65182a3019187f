/*
 * Declares the single call that installs the game's components and manager.
 */
#pragma once

namespace cardhall {

class Node;

void InstallTeenPatti(Node& managers);

}  // namespace cardhall

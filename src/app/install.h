#pragma once

namespace cardhall {

class Node;

// Adds the game manager and the boot screen, which starts the run in the first frame. It comes after
// every other folder.
void InstallApp(Node& managers);

}  // namespace cardhall
